/*
 * Runs the curse popup on the battle choice fixture, from its opening to the battle going on
 * again. Curses come from the fixture's holder, so each test fills or leaves that list before
 * showing the popup. The spin then advances only as the tests step time, and accepting its result
 * reports the curse and lifts the pause.
 */
#include "Popup/PopupCurse.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Button.h"
#include "Engine/Input.h"
#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Helper/CurseCatalog.h"
#include "Popup/BattleChoiceTemplates.h"
#include "Popup/ILvFate.h"
#include "tests/Popup/BattleChoiceFixture.h"

namespace Quorin::test {
namespace {

class PopupCurseTest : public BattleChoiceTest {};

TEST_F(PopupCurseTest, SpinsToOneCurseThatMustBeAccepted) {
    auto curse = bonus<CurseAsset>(3, GradeColor::Red);
    curse->description = "Weaker";
    holder->listCurseAsset = {curse};
    std::vector<int> cursed;
    PopupCurse* popup = hub->showPopupCurse();
    director->showPopupWithPausing(popup);
    // The handler is attached before any stepping and collects ids in a list, so a repeated report
    // would show up as a second entry.
    popup->onGetCursed = [&](const CurseAsset& c) { cursed.push_back(c.id); };
    const auto drawsBefore = BattleRandom::choices().drawCount();
    step(2);

    // Every cell and the result are their own draws with replacement: one curse fills them all.
    BonusSpin& spin = popup->spinner;
    for (const auto& cell : spin.listItemSub) EXPECT_EQ(cell->bonusAsset(), curse);
    EXPECT_EQ(spin.result(), curse);
    EXPECT_EQ(spin.itemMain->icon->sprite, curse->icon);
    EXPECT_EQ(BattleRandom::choices().drawCount() - drawsBefore, 0u);  // one entry: no draw needed

    // Nothing to confirm, refuse or escape until the spin has stopped.
    EXPECT_FALSE(spin.buttonConfirm->interactable());
    EXPECT_TRUE(spin.textEffect->text.empty());
    popup->onClickButtonConfirm();
    engine::Input::pressBackKey();
    step();
    EXPECT_TRUE(cursed.empty());
    ASSERT_EQ(hub->shownPopup<PopupCurse>(), popup);

    // Waits out the full spin, on top of the steps already taken, so the button must be enabled by
    // now.
    stepSeconds(BattleChoiceTemplates::kSpinSeconds);
    EXPECT_TRUE(spin.buttonConfirm->interactable());
    EXPECT_EQ(spin.textEffect->text, CurseCatalog::getStringCurseEffect(*curse));
    // The second click comes before any step, while the popup may still be closing, and must not
    // report curse 3 again.
    popup->onClickButtonConfirm();
    popup->onClickButtonConfirm();
    EXPECT_EQ(cursed, std::vector<int>{3});
    step(2);
    EXPECT_EQ(hub->shownPopup<PopupCurse>(), nullptr);
    EXPECT_FALSE(director->isPaused());
}

// With two curses each pick costs a draw, so the count is one per cell plus one for the result.
// The counter is read after the popup is shown because the picks are made during the steps.
TEST_F(PopupCurseTest, EveryCellIsItsOwnDraw) {
    holder->listCurseAsset = {bonus<CurseAsset>(1), bonus<CurseAsset>(2)};
    hub->showPopupCurse();
    const auto drawsBefore = BattleRandom::choices().drawCount();
    step(2);
    EXPECT_EQ(BattleRandom::choices().drawCount() - drawsBefore,
              static_cast<std::uint64_t>(BattleChoiceTemplates::kSpinCells + 1));
}

// With an empty list there is nothing to accept, so the popup must close by itself and release the
// pause it was shown with.
TEST_F(PopupCurseTest, WithoutCursesItClosesAndLetsTheBattleGo) {
    director->showPopupWithPausing(hub->showPopupCurse());
    step(3);
    EXPECT_EQ(hub->shownPopup<PopupCurse>(), nullptr);
    EXPECT_FALSE(director->isPaused());
}

}  // namespace
}  // namespace Quorin::test
