#include "Engine/ScrollView.h"

#include "Engine/UiHitTest.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* view = SceneObject::create("view").get();
        view->rect().size = {100, 100};
        scroll = view->addComponent<ScrollView>();
        content = SceneObject::create("content", view).get();
        content->rect().size = {500, 100};  // wider only
        content->rect().pivot = {0, 1};
        content->setAnchoredPosition({-50, 50});  // left edges aligned
        scroll->content = content;
    }
    ScrollView* scroll = nullptr;
    SceneObject* content = nullptr;
};

TEST_F(ScrollViewTest, NormalizedPositionMovesTheContent) {
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 0}));
    scroll->setNormalizedPosition({1, 1});
    // The right edges meet; the vertical axis has no room and stays.
    EXPECT_EQ(uiWorldRect(*content).xMax(), 50);
    EXPECT_EQ(content->anchoredPosition().y, 50);
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{1, 0}));
    scroll->setHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -150);

    scroll->horizontal = false;
    scroll->setHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);

    scroll->content = nullptr;
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 0}));
    scroll->setNormalizedPosition({1, 1});
}

TEST_F(ScrollViewTest, StopMovementClearsVelocity) {
    scroll->setVelocity({30, -5});
    scroll->stopMovement();
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

}  // namespace engine::test
