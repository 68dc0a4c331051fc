// The lobby as the game builds it: the World page's battle button, the stamina on its top bar and
// the popups the lobby opens by itself.
#include "Meta/LobbyScene.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Engine/SceneManager.h"
#include "Engine/UiHitTest.h"
#include "Framework/Ad/RatingHelper.h"
#include "Framework/Ui/UiResourceStamina.h"
#include "Framework/Utility/SceneNames.h"
#include "Framework/Utility/SessionRecorder.h"
#include "AssetData/Vocabulary/BattleResult.h"
#include "Helper/GameSession.h"
#include "Helper/StaminaStore.h"
#include "Helper/StoreBindings.h"
#include "Meta/UiStaminaCountdown.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupRating.h"
#include "tests/Game/Lobby/LobbyFixture.h"

namespace Quorin::test {
namespace {

class LobbySceneTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::Clock::set(engine::DateTime{2024, 3, 13, 12, 0, 0});
        StoreBindings::bind();
        StaminaStore::init();
        GameSession::setStageId(0, 0);
        engine::SceneManager::registerScene(std::string(SceneNames::battle), [] {});
    }
    void TearDown() override {
        GameSession::setStageId(0, 0);
        RatingHelper::alreadyRated = false;
        RatingHelper::lastDayRequestRating = 0;
        LobbyTest::TearDown();
        engine::Clock::useSystemTime();
    }
    static SceneObject* lobbyPart(const std::string& path) {
        SceneObject* canvas = SceneObject::findRoot("LobbyCanvas");
        SceneObject* o = canvas ? canvas->findChild(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // A tap where a player would, which must land on `o` itself.
    static void tap(SceneObject& o) {
        const engine::Vector2 at = centreOf(o);
        SceneObject* target = engine::UiHitTest::topmostTarget(at);
        ASSERT_TRUE(target == &o || (target && target->isChildOf(&o))) << o.name();
        engine::Input::click(at);
        step();
    }
};

TEST_F(LobbySceneTest, TheWorldPagesBattleButtonEntersTheReachedStageThroughTheStaminaCheck) {
    const struct {
        int reached, stamina;
        int wantStamina, wantStageId;
        bool buyShown;
    } cases[] = {
        {2, 30, 27, 3, false},
        {0, 3, 0, 1, false},
        {41, 30, 27, 42, false},
        {42, 30, 27, 42, false},  // every stage cleared: the last one again
        {2, 2, 2, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("reached " + std::to_string(c.reached) + ", stamina " + std::to_string(c.stamina));
        GameSession::setStageId(0, 0);
        build(c.reached);
        settle();
        StaminaStore::setStamina(c.stamina);
        tap(*lobbyPart("PageScroll/Pages/PageWorld/ButtonBattle"));
        EXPECT_EQ(StaminaStore::stamina(), c.wantStamina);
        EXPECT_EQ(GameSession::stageId(), c.wantStageId);
        EXPECT_EQ(hub->isAlreadyShown<PopupBuyStamina>(), c.buyShown);
        if (auto* buy = hub->shownPopup<PopupBuyStamina>()) buy->Close();
        step(3);
        for (const char* root : {"Lobby", "LobbyCanvas"})
            if (SceneObject* o = SceneObject::findRoot(root)) SceneObject::destroy(o);
        step();
    }
}

TEST_F(LobbySceneTest, TheWorldTopBarShowsStaminaWithItsCountdownAndATapOpensThePurchase) {
    build(2);
    settle();
    SceneObject* counter = lobbyPart("Hud/HudBattle/Stamina");
    ASSERT_NE(counter, nullptr);
    auto* stamina = counter->getComponent<UiResourceStamina>();
    auto* countdown = counter->getComponent<UiStaminaCountdown>();
    ASSERT_NE(stamina, nullptr);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(stamina->textValue->text, "30");
    EXPECT_EQ(countdown->textTime->text, "Full");

    ASSERT_TRUE(StaminaStore::tryToConsume(3, false));
    EXPECT_EQ(stamina->textValue->text, "27");
    EXPECT_EQ(countdown->textTime->text, "30:00");
    engine::Clock::advance(1);
    stepSeconds(1.01);
    EXPECT_EQ(countdown->textTime->text, "29:59");
    // The device clock set back shows at the next tick, never as a wait longer than one step.
    engine::Clock::advance(-121);
    stepSeconds(1.01);
    EXPECT_NE(countdown->textTime->text, "29:58");
    EXPECT_LE(countdown->textTime->text, "30:00");

    tap(*counter);
    EXPECT_TRUE(hub->isAlreadyShown<PopupBuyStamina>());
}

// After a won battle with no name picked yet, the rating prompt and the name prompt both want the
// screen: the second waits until the first has closed.
TEST_F(LobbySceneTest, TheLobbysOwnPromptsOpenOneAtATime) {
    SceneObject::create("Session")->addComponent<SessionRecorder>()->setLastGameResult(BattleResult::Win);
    build(2);
    engine::PrefStore::deleteKey(std::string(UserProfile::kUsernameKey));
    stepSeconds(1.5);
    auto* rating = hub->shownPopup<PopupRating>();
    ASSERT_NE(rating, nullptr);
    EXPECT_FALSE(hub->isAlreadyShown<PopupNickName>()) << "waits for the rating prompt";

    // The rating prompt stands on its panel: its stars and buttons lie inside it.
    SceneObject* panel = rating->owner()->findChild("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect back = engine::uiWorldRect(*panel);
    for (const char* part : {"Star0", "Star4", "Buttons", "ButtonClose"}) {
        const engine::Rect r = engine::uiWorldRect(*rating->owner()->findChild(part));
        EXPECT_TRUE(back.contains({r.x, r.y}) && back.contains({r.xMax(), r.yMax()})) << part;
    }

    rating->Close();
    stepSeconds(0.5);
    EXPECT_FALSE(hub->isAlreadyShown<PopupRating>());
    EXPECT_TRUE(hub->isAlreadyShown<PopupNickName>());
}

}  // namespace
}  // namespace Quorin::test
