#include "Game/Lobby/ScrollRectBase.h"

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin::test {

// Four pages of 100 in a view of 100; the second and third locked.
class ScrollRectBaseTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* view = SceneObject::create("view").get();
        view->rect().size = {100, 100};
        pager = view->addComponent<ScrollRectBase>();
        pager->vertical = false;
        content = SceneObject::create("content", view).get();
        content->rect().size = {100, 100};
        pager->content = content;
        pager->SetWhole(*view, 4);
        pager->SetLocks({false, true, true, false});
        pager->EndDragItem.add([this](int p) { settled.push_back(p); });
    }
    using SceneObject = engine::SceneObject;
    ScrollRectBase* pager = nullptr;
    SceneObject* content = nullptr;
    std::vector<int> settled;
};

TEST_F(ScrollRectBaseTest, PagingSkipsLockedPages) {
    EXPECT_FLOAT_EQ(content->rect().size.x, 400);
    EXPECT_FLOAT_EQ(pager->AllWidth, 300);
    EXPECT_EQ(pager->GetNextUnlock(0, false), 3);
    EXPECT_EQ(pager->GetNextUnlock(3, true), 0);
    EXPECT_EQ(pager->GetNextUnlock(0, true), 0);  // the walk leaves the pages

    pager->SetPage(0, false);
    engine::PointerEvent drag;
    drag.delta = {-40, 0};  // slowly to a third of the way: page 1, which is locked
    pager->OnBeginDragInternal(drag);
    pager->OnDragInternal(drag);
    drag.delta = {-10, 0};
    pager->OnDragInternal(drag);
    pager->OnEndDragInternal(drag);
    EXPECT_EQ(settled, std::vector<int>{0});

    drag.delta = {-25, 0};  // fast: over the locked pages
    pager->OnBeginDragInternal(drag);
    pager->OnDragInternal(drag);
    pager->OnEndDragInternal(drag);
    EXPECT_EQ(settled.back(), 3);
    bool finished = false;
    pager->mPageAniFinish = [&finished] { finished = true; };
    step(240);
    EXPECT_FLOAT_EQ(pager->horizontalNormalizedPosition(), 1);
    EXPECT_TRUE(finished && pager->bSendFinish());

    // A free glide of the content's coordinate, 0.2 of the way a frame, until within 3 units.
    pager->UseWhole = false;
    pager->Goto(100, true);
    step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -150 + 0.2f * 250);
    step(40);
    EXPECT_FALSE(pager->bGotoStart);
    EXPECT_NEAR(content->anchoredPosition().x, 100, 3);
    pager->Goto(-20, false);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -20);
}

}  // namespace Quorin::test
