/*
 * Checks how a scroll view maps its normalized position to the place of its content, by calls, by
 * pointer and wheel, and in the event that reports a change. The fixture puts content of 500 × 100
 * into a view of 100 × 100, so there are 400 units of room sideways and none vertically. Pointer
 * input takes effect in the next step().
 */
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
        // The pivot is the top left corner, so the content's position is that of its corner: (-50,
        // 50) is the corner of a view centred on the origin.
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
    // An axis without room reports 0, even right after it was set to 1.
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{1, 0}));
    scroll->setHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    // A quarter of the 400 units of room: -50 - 100 = -150.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -150);

    scroll->horizontal = false;
    scroll->setHorizontalNormalizedPosition(1);
    // A switched-off axis ignores the set and keeps its place.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);

    scroll->content = nullptr;
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 0}));
    // Without content there is nothing to move, and the call must simply return.
    scroll->setNormalizedPosition({1, 1});
}

TEST_F(ScrollViewTest, StopMovementClearsVelocity) {
    scroll->setVelocity({30, -5});
    scroll->stopMovement();
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

}  // namespace engine::test

namespace engine::test {

TEST_F(ScrollViewTest, DragAndWheelMoveTheContentWithinItsEnds) {
    SceneObject* canvas = makeCanvas("canvas");
    scroll->owner()->setParent(canvas);
    // The content has no graphic of its own here, so the view gets an image for the pointer to
    // land on.
    scroll->owner()->addComponent<Image>();
    Input::pointerDown({0, 0});
    Input::pointerMove({-30, 0});
    Input::pointerMove({-130, 5});
    step();
    // -50 - 130 = -180: the whole way since the press counts, the first short move included.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -180) << "the content follows the pointer";
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50) << "no room vertically";
    Input::pointerMove({-1000, 0});
    Input::pointerUp({-1000, 0});
    step();
    // A drag of 1000 exceeds the 400 units of room, so it stops at the end.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1) << "held at the right end";

    scroll->horizontal = false;
    scroll->vertical = true;
    // Now 300 tall in a view of 100, which leaves 200 units of vertical room.
    content->rect().size = {500, 300};
    scroll->setVerticalNormalizedPosition(1);  // the top shown
    const float top = content->anchoredPosition().y;
    Input::scroll({0, 0}, {0, -40});  // wheel down: the content moves up
    step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, top + 40);
    // From 40 below the start, 100 back would overshoot by 60.
    Input::scroll({0, 0}, {0, 100});  // wheel up, past the top: held there
    step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, top);
}

}  // namespace engine::test

namespace engine::test {

TEST_F(ScrollViewTest, ValueChangedReportsEachNewPositionOnceInTheLateFrame) {
    std::vector<float> seen;
    scroll->onValueChanged.add([&seen](Vector2 v) { seen.push_back(v.x); });
    step();
    EXPECT_EQ(seen, (std::vector<float>{0}));  // the first late frame reports where it stands
    // Nothing has moved since the last report, so this frame adds none.
    step();
    scroll->setHorizontalNormalizedPosition(0.5f);
    scroll->setHorizontalNormalizedPosition(0.25f);
    // -350 is 300 of the 400 units, or 0.75. The values 0.5 and 0.25 set in the same frame are
    // never reported, as only the place at the frame's end counts.
    content->setAnchoredPosition({-50 - 400 * 0.75f, 50});  // moved from outside the view too
    step();
    step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1], 0.75f);
}

}  // namespace engine::test
