/*
 * Checks that a drag begun on a list inside a lobby page moves either the list or the pager,
 * depending on its main direction. SetUp builds the lobby with Research open and nests the list in
 * the World page; drag() then sends pointer events as a player would. After each drag both scroll
 * views must be enabled, ready for the next one.
 */
#include "Game/Lobby/MainUIScrollRectInsideCtrl.h"

#include "Engine/Image.h"
#include "Game/Lobby/ScrollRectBase.h"
#include "tests/Game/Lobby/LobbyFixture.h"

namespace Quorin::test {

// A vertical list inside the World page: 1000 units of rows in a view 600 high.
class InsideCtrlTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        build(2);
        settle();
        SceneObject* view = SceneObject::create("List", panel->pageViews[2]->owner()).get();
        view->setActive(false);
        view->rect().size = {800, 600};
        view->addComponent<engine::Image>();
        ctrl = view->addComponent<MainUIScrollRectInsideCtrl>();  // first, so drags reach it
        list = view->addComponent<ScrollRectBase>();
        list->horizontal = false;
        // Only the outer pager is assigned; the controller finds the list on its own object, as
        // the test's first check shows.
        ctrl->anotherScrollRect = panel->scrollView;
        rows = SceneObject::create("Rows", view).get();
        rows->rect().size = {800, 1000};
        // Around a shared centre the view's top is at 300 and the rows' top at 500, so -200 lines
        // them up.
        rows->setAnchoredPosition({0, -200});  // top edges aligned
        rows->addComponent<engine::Image>();
        list->content = rows;
        view->setActive(true);
        step();
    }
    // Moves of (dx, dy), one a frame, from the list's centre.
    static void drag(engine::Vector2 delta, int moves) {
        engine::Vector2 at{0, 0};
        engine::Input::pointerDown(at);
        step();
        for (int i = 0; i < moves; ++i) {
            at = at + delta;
            engine::Input::pointerMove(at);
            step();
        }
        engine::Input::pointerUp(at);
        step();
    }

    MainUIScrollRectInsideCtrl* ctrl = nullptr;
    ScrollRectBase* list = nullptr;
    SceneObject* rows = nullptr;
};

TEST_F(InsideCtrlTest, AnUpAndDownDragScrollsTheListAndASidewaysOneThePages) {
    EXPECT_EQ(ctrl->thisScrollRect.get(), list);
    drag({3, 15}, 10);  // mostly up
    settle();
    // Ten moves of 15 add up to 150 units, so asking for more than 100 leaves room for movement
    // lost at the start of the drag.
    EXPECT_GT(rows->anchoredPosition().y, -200 + 100);
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
    EXPECT_TRUE(list->enabled() && panel->scrollView->enabled());

    const float listAt = rows->anchoredPosition().y;
    // The drag covers 180 units, a sixth of a 1080-wide page, so the page changes because of
    // speed, not distance.
    drag({-30, 4}, 6);  // mostly sideways, fast
    settle();
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, listAt);
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_RESEARCH_INDEX);
    EXPECT_TRUE(list->enabled() && panel->scrollView->enabled());
    EXPECT_TRUE(ctrl->bFirstDrag);
}

}  // namespace Quorin::test
