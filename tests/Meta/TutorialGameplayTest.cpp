// The first battle's tutorial over the battle scene built from the content pack, played through
// the real hit test.
#include "Meta/TutorialGameplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/CanvasGroup.h"
#include "Engine/ContentFiles.h"
#include "Engine/Input.h"
#include "Engine/PrefStore.h"
#include "Engine/UiHitTest.h"
#include "Game/Bastovar/GameplayUiHolder.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Helper/GameSession.h"
#include "Helper/SpellCatalog.h"
#include "Helper/StageProgress.h"
#include "Meta/BattleScene.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupUpgradeSkill.h"
#include "tests/Meta/ContentBattleFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin::test {
namespace {

// The tutorial's resource name is also the preference key that records that it was presented.
const std::string kKey(TutorialGameplay::kResourceName);

class TutorialGameplayTest : public ContentBattleTest {
protected:
    void SetUp() override {
        ContentBattleTest::SetUp();
        SpellCatalog::lateInit();
        // The templates are registered from the loaded registry before any test calls
        // buildBattle().
        BattleScene::registerTemplates(registry);
    }

    // Can be called again after the old battle is destroyed: it looks the root up anew, so battle
    // never keeps pointing at the old one. The two steps let the new scene start.
    void buildBattle() {
        BattleScene::build();
        battle = SceneObject::findRoot("Battle");
        ASSERT_NE(battle, nullptr);
        step(2);
    }
    // Steps until `index` is on screen and answers touches, at most 5 s.
    bool untilShown(int index) {
        for (int i = 0; i < 600; ++i) {
            // The instance is fetched again on each pass, as it may not exist yet or may already
            // be gone. A step counts only when isShowingStep is off, since touches sent earlier
            // would not be answered. The 600 passes for 5 s make 120 steps a second.
            TutorialGameplay* t = TutorialGameplay::instance();
            if (t && t->currentStep == index && !t->isShowingStep) return true;
            step();
        }
        return false;
    }
    static void tapAt(SceneObject& o) {
        engine::Input::click(engine::uiWorldRect(o).center());
        step();
    }
    // Touches a fixed point on the screen instead of a chosen button, which is how the steps
    // without a purchase are passed.
    static void touchScreen() {
        engine::Input::click({540, 960});
        step();
    }
    static SceneObject* panel(int index) {
        return TutorialGameplay::instance()->tutorialItems[static_cast<std::size_t>(index)]->owner();
    }
    // A HUD part shows unless its fading group hides it.
    static bool shown(const engine::Handle<SceneObject>& part) {
        // Needs full opacity and open touches at once, so a part that is still fading counts as
        // hidden, and so does an empty handle.
        return part && engine::CanvasGroup::effectiveAlpha(*part) == 1.0f && engine::CanvasGroup::allowsTouches(*part);
    }
    static bool othersShown(bool expected) {
        const auto& others = GameplayUiHolder::instance()->listOtherUi;
        // With false this asks that every part is hidden, which is more than the opposite of all
        // being shown. Empty entries match either way.
        return std::ranges::all_of(others, [expected](const auto& part) { return !part || shown(part) == expected; });
    }

    TempPrefStore prefs;
};

TEST_F(TutorialGameplayTest, TheFirstBattleWalksThePlayerThroughTheHudAndItsFreePurchasesThenStartsTheRounds) {
    buildBattle();
    TutorialGameplay* tutorial = TutorialGameplay::instance();
    ASSERT_NE(tutorial, nullptr);
    // Reopening drops whatever was not saved, so the value read next must already have been
    // written to the store.
    prefs.reopen();
    EXPECT_EQ(engine::PrefStore::getInt(kKey), 1) << "presented, and saved, as soon as it starts";
    GcBastovar* director = GcBastovar::instance();
    GameplayUiHolder* hud = GameplayUiHolder::instance();
    EXPECT_EQ(director->gamePhase(), BattlePhase::FeaturingMeta);
    // The three parts start hidden, and each is shown again when the tutorial reaches its own
    // step.
    EXPECT_FALSE(shown(hud->uiBuySpell) || shown(hud->uiBuyEquipment) || shown(hud->uiMonsterCount));
    EXPECT_TRUE(othersShown(false));

    ASSERT_TRUE(untilShown(0));
    touchScreen();
    ASSERT_TRUE(untilShown(TutorialGameplay::kStepBuySpell));
    EXPECT_TRUE(shown(hud->uiBuySpell));
    EXPECT_FALSE(shown(hud->uiBuyEquipment));
    touchScreen();
    // A full second at 120 steps, enough time for a wrongly accepted touch to move the tutorial
    // on.
    step(120);
    EXPECT_EQ(tutorial->currentStep, TutorialGameplay::kStepBuySpell) << "a touch does not skip the purchase";

    // The free spell: exactly the three tutorial spells are dealt, and the pick moves on.
    const std::size_t spellsBefore = PlayerMain::instance()->mapSpellDirector.size();
    tapAt(*panel(TutorialGameplay::kStepBuySpell)->findChild("Bottom/ButtonBuySpell"));
    auto* choice = hub->shownPopup<PopupUpgradeSkill>();
    ASSERT_NE(choice, nullptr);
    step(2);
    // Slots without a card or an upgrade are left out. Comparing sets ignores the order of the
    // cards, so the deal may be shuffled.
    std::set<SpellId> dealt;
    for (const auto& card : choice->listItem)
        if (card && card->upgradeAsset()) dealt.insert(card->upgradeAsset()->spellId());
    EXPECT_EQ(dealt, (std::set<SpellId>(std::begin(TutorialGameplay::kSpells), std::end(TutorialGameplay::kSpells))));
    EXPECT_EQ(director->gamePhase(), BattlePhase::FeaturingMeta) << "the tutorial still holds the rounds";
    // Picks the first card through the handler, and the spell count is checked with no step
    // between, so the spell must be granted within the call.
    choice->onSelectCard(choice->listItem.front().get());
    EXPECT_EQ(PlayerMain::instance()->mapSpellDirector.size(), spellsBefore + 1);
    ASSERT_TRUE(untilShown(TutorialGameplay::kStepBuyEquipment));
    EXPECT_TRUE(shown(hud->uiBuyEquipment));
    step(120);  // the choice has closed
    // A popup still open could take the tap that is meant for the equipment button below.
    ASSERT_FALSE(hub->hasShownPopup());

    // The free gear: the first Purple piece, granted when the claim shows it.
    const std::int64_t coins = PlayerMain::instance()->currencyCoinInt();
    tapAt(*panel(TutorialGameplay::kStepBuyEquipment)->findChild("Bottom/ButtonBuyEquipment"));
    auto* claim = hub->shownPopup<PopupClaimEquipment>();
    ASSERT_NE(claim, nullptr);
    step();
    const auto& pool = registry.listEquipmentAsset;
    // The expected piece is looked up in the loaded pool instead of being written down, so the
    // test follows the content. The search returns the first match in list order, and the
    // assertion keeps end() from being dereferenced.
    const auto purple = std::ranges::find_if(pool, [](const auto& e) { return e->grade == GradeColor::Purple; });
    ASSERT_NE(purple, pool.end());
    // The piece is already owned here, before the claim's button is pressed below.
    ASSERT_EQ(PlayerMain::instance()->listEquipment().size(), 1u);
    EXPECT_EQ(PlayerMain::instance()->listEquipment().front()->id, (*purple)->id);
    EXPECT_EQ(PlayerMain::instance()->currencyCoinInt(), coins) << "free";
    claim->onClickButtonGet();
    ASSERT_TRUE(untilShown(TutorialGameplay::kStepMonsterCount));
    EXPECT_TRUE(shown(hud->uiMonsterCount));
    // Reaching the enemy count shows that part alone; the other HUD parts stay hidden until the
    // step is left.
    EXPECT_TRUE(othersShown(false));
    touchScreen();
    EXPECT_TRUE(othersShown(true)) << "leaving the enemy count brings the rest back";

    // The bound comes from the tutorial's own list, so steps added at its end are walked through
    // as well. Each one must be waited for, as a touch during its appearance would be lost.
    for (int i = TutorialGameplay::kStepMonsterCount + 1; i < static_cast<int>(tutorial->tutorialItems.size()); ++i) {
        ASSERT_TRUE(untilShown(i));
        touchScreen();
    }
    EXPECT_EQ(director->gamePhase(), BattlePhase::FeaturingMeta) << "until the tutorial is gone";
    // 70 steps are a little over half a second, in which the tutorial removes itself; the director
    // then leaves FeaturingMeta for Defense.
    step(70);
    EXPECT_EQ(TutorialGameplay::instance(), nullptr);
    EXPECT_EQ(director->gamePhase(), BattlePhase::Defense);
    // 300 steps, or 2.5 s, give the first round time to begin.
    step(5 * 60);
    EXPECT_GE(director->roundId(), 1) << "the rounds start";
}

TEST_F(TutorialGameplayTest, AGameKilledMidTutorialNeverShowsItAgainAndALaterBattleStartsAtOnce) {
    buildBattle();
    ASSERT_TRUE(untilShown(0));
    touchScreen();
    ASSERT_TRUE(untilShown(TutorialGameplay::kStepBuySpell));
    // The game is killed: what is not saved is lost, the scene with it.
    prefs.reopen();
    // battle dangles from here until buildBattle() finds the new root.
    SceneObject::destroy(battle);
    step();
    // The old tutorial must be gone first; otherwise the null check after the second build would
    // not be about that build alone.
    ASSERT_EQ(TutorialGameplay::instance(), nullptr);

    buildBattle();
    step(60);
    EXPECT_EQ(TutorialGameplay::instance(), nullptr) << "nothing is shown";
    // A null instance alone could leave an idle object in the HUD, so the object itself is looked
    // for too.
    EXPECT_EQ(battle->findChild("Hud/TutorialGameplay"), nullptr) << "its controller removed itself";
    EXPECT_EQ(GcBastovar::instance()->gamePhase(), BattlePhase::Defense);
    GameplayUiHolder* hud = GameplayUiHolder::instance();
    // The HUD is complete from the start, since no tutorial runs to bring its parts in one by one.
    EXPECT_TRUE(shown(hud->uiBuySpell) && shown(hud->uiBuyEquipment) && shown(hud->uiMonsterCount));
    EXPECT_TRUE(othersShown(true));
}

}  // namespace
}  // namespace Quorin::test
