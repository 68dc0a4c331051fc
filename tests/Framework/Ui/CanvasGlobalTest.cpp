/*
 * Drives the hub that opens popups, dialogs, tutorials and toasts, and checks what it leaves
 * behind. An open loads a template, places the object under the hub's canvas and normally records
 * it in a cache under a string key, which later opens and the blocker consult. Closing takes
 * effect over frames, so the tests step the engine between an action and the state they read. One
 * long table covers the entry points; the other tests fix the rules on reuse, order and failure.
 */
#include "Framework/Ui/CanvasGlobal.h"

#include <gtest/gtest.h>

#include <functional>

#include "AssetData/EquipmentAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/SpellAsset.h"
#include "Engine/CanvasGroup.h"
#include "Engine/PrefStore.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/CanvasLocal.h"
#include "Framework/Ui/Dialog.h"
#include "Framework/Ui/Toast.h"
#include "Framework/Ui/TutorialDirector.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupBossAppear.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupCollection.h"
#include "Popup/PopupConfirmSellSpell.h"
#include "Popup/PopupCumulativeReward.h"
#include "Popup/PopupCurse.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupDungeonStage.h"
#include "Popup/PopupEventAttendance.h"
#include "Popup/PopupFate.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "Popup/PopupHeroInfo.h"
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupListEquipment.h"
#include "Popup/PopupListEvent.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupNewCard.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupOpenChest.h"
#include "Popup/PopupQuest.h"
#include "Popup/PopupQuickReward.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupRemoveAd.h"
#include "Popup/PopupResearchDetail.h"
#include "Popup/PopupResearchHero.h"
#include "Popup/PopupResearchSpell.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupSelectStage.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupSoulRitual.h"
#include "Popup/PopupSpellInfo.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupTemplates.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/PopupWaveBonus.h"
#include "tests/Framework/Ui/PopupFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin::test {

namespace {

// Opens a popup from its late frame handler when armed: after the routines of that frame.
class LateOpener : public engine::Component {
public:
    // What to do in the next late frame; empty means not armed.
    std::function<void()> open;

protected:
    void onLateFrame() override {
        // The function is taken out before it is called, so one arming gives one call and the call
        // itself may arm the component again.
        if (auto f = std::exchange(open, nullptr)) f();
    }
};

using CanvasGlobalTest = HubTest;

}  // namespace

TEST_F(CanvasGlobalTest, TheHubPersistsAndALaterCopyRemovesItself) {
    EXPECT_TRUE(hub->owner()->isPersistent());
    // This has to hold before the next line follows the handle, so the test stops here if it does
    // not.
    ASSERT_NE(hub->groupSceneTransition.get(), nullptr);
    EXPECT_FALSE(hub->groupSceneTransition->owner()->activeSelf());
    EXPECT_EQ(CanvasGlobal::instanceTransform(), hub->owner()) << "popups go straight under the canvas";
    // A second hub made from the same template, as a scene that contains its own copy would
    // produce. It is held by a handle because the object is expected to disappear.
    engine::Handle<SceneObject> second =
        SceneObject::instantiate(*engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)));
    // The copy is gone after one frame, and the first hub must still be the registered instance.
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(CanvasGlobal::instance(), hub);
}

TEST_F(CanvasGlobalTest, OpeningAnOpenPopupAgainReusesItUnlessCachingIsPrevented) {
    // Without prevention the second open returns the same object and the cache has one entry. With
    // it, two separate objects exist and the key is absent.
    for (bool prevent : {false, true}) {
        SCOPED_TRACE(prevent ? "preventCaching" : "cached");
        author<PopupSetting>([prevent](PopupSetting& p) { p.preventCaching = prevent; });
        // The first round leaves its entry under this key. It has to go, or the second round could
        // neither start afresh nor expect a count of 0.
        hub->clearPopupCache("Quorin::PopupSetting");
        hub->showPopupSetting();
        // The show call returns nothing here, so the popup is found as the last child of the
        // canvas, above its dim background.
        SceneObject* first = hub->canvasTransform->child(hub->canvasTransform->childCount() - 1);
        hub->showPopupSetting();
        SceneObject* second = hub->canvasTransform->child(hub->canvasTransform->childCount() - 1);
        EXPECT_EQ(first == second, !prevent);
        EXPECT_EQ(hub->popupCache().count("Quorin::PopupSetting"), prevent ? 0u : 1u);
        EXPECT_EQ(first->parent(), hub->canvasTransform.get());
        // In the cached round both pointers name the same popup, so this also closes one popup
        // twice in a row.
        first->getComponent<Popup>()->Close();
        second->getComponent<Popup>()->Close();
        step();
    }
}

TEST_F(CanvasGlobalTest, APopupDestroyedOnHideIsMadeAnewAtEachOpen) {
    hub->showPopupSetting();
    // A handle and not a pointer: it turns empty when the object is destroyed, which is what the
    // test waits for.
    engine::Handle<SceneObject> first = hub->popupCache().at("Quorin::PopupSetting");
    first->getComponent<Popup>()->Close();
    step();
    EXPECT_FALSE(first);
    // The cache may still have an entry for the destroyed object, and the hub must treat that as a
    // miss and build a new popup.
    hub->showPopupSetting();
    SceneObject* second = hub->popupCache().at("Quorin::PopupSetting").get();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeSelf());
}

// Closed popups are destroyed at the end of their frame; an open later in that frame must not
// pick up the dying object.
TEST_F(CanvasGlobalTest, AnOpenInTheFrameOfTheCloseGetsAFreshPopup) {
    auto* opener = SceneObject::create("Opener")->addComponent<LateOpener>();
    hub->showPopupSetting();
    auto* first = hub->popupCache().at("Quorin::PopupSetting")->getComponent<Popup>();
    // The order within the frame matters: the close finishes and arms the opener, then the late
    // handler opens again while the old object still awaits destruction.
    first->setOnClosedListener([&] { opener->open = [&] { hub->showPopupSetting(); }; });
    first->Close();
    step(2);
    SceneObject* now = hub->popupCache().at("Quorin::PopupSetting").get();
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->activeSelf());
    // If the old object had been reused, it would either be closing or be gone after the two
    // frames.
    EXPECT_FALSE(now->getComponent<Popup>()->isClosing());
}

TEST_F(CanvasGlobalTest, DungeonStagesOpenThreePopupsFromThreeTemplates) {
    std::vector<SceneObject*> seen;
    // One class serves the three dungeon types, so a key made from the class name would return the
    // first popup for the later types. The type's name in the key keeps them apart; for Gold it is
    // the prefix followed by that type's text.
    for (DungeonType type : {DungeonType::Gold, DungeonType::Soul, DungeonType::Time}) {
        hub->showPopupDungeonStage(type);
        const std::string key = "PopupDungeonStage" + std::string(toString(type));
        SceneObject* o = hub->popupCache().at(key).get();
        ASSERT_NE(o, nullptr) << key;
        EXPECT_EQ(o->name(), key) << "from the template of that name";
        EXPECT_EQ(o->getComponent<PopupDungeonStage>()->dungeonType(), type);
        seen.push_back(o);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
}

TEST_F(CanvasGlobalTest, TheBlockerStaysOnWhileACachedPopupIsOpen) {
    EXPECT_FALSE(blocker->activeSelf()) << "a local canvas starts with it off";
    // Two popups are opened so that the close of the first leaves one behind. The blocker depends
    // on whether a cached popup is still open, not on which one closed last.
    hub->showPopupSetting();
    hub->showPopupQuest();
    EXPECT_TRUE(blocker->activeSelf());
    step();
    hub->popupCache().at("Quorin::PopupSetting")->getComponent<Popup>()->Close();
    step();
    EXPECT_TRUE(blocker->activeSelf());
    hub->popupCache().at("Quorin::PopupQuest")->getComponent<Popup>()->Close();
    step();
    EXPECT_FALSE(blocker->activeSelf());

    // An uncached popup switches it on but never keeps it on.
    author<PopupRating>([](PopupRating& p) { p.preventCaching = true; });
    // With caching prevented the hub finds no entry for this popup when it looks for open ones, so
    // the blocker cannot be held on by it.
    PopupRating* rating = hub->showPopupRating();
    EXPECT_TRUE(blocker->activeSelf());
    step();
    rating->Close();
    step();
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(CanvasGlobalTest, WithoutALocalCanvasPopupsStillOpenAndClose) {
    // Deactivating the local canvas clears its registered instance, which the next line confirms.
    // The hub then has no blocker to switch and must skip that step.
    local->owner()->setActive(false);
    ASSERT_EQ(CanvasLocal::instance(), nullptr);
    PopupQuest* quest = hub->showPopupQuest();
    listen(quest);
    step();
    quest->Close();
    step();
    // Opening and closing deliver their three notifications in full, so the missing canvas has not
    // cut the sequence short.
    EXPECT_EQ(takeEvents().size(), 3u);
}

TEST_F(CanvasGlobalTest, AShownPopupIsOneCachedAndActive) {
    // Keeping the object after its close separates the two conditions: the cache entry stays valid
    // while the popup is no longer shown.
    author<PopupSetting>([](PopupSetting& p) { p.destroyOnHide = false; });
    EXPECT_FALSE(hub->isAlreadyShown<PopupSetting>());
    hub->showPopupSetting();
    EXPECT_TRUE(hub->isAlreadyShown<PopupSetting>());
    step();
    hub->popupCache().at("Quorin::PopupSetting")->getComponent<Popup>()->Close();
    // After this frame the cached object exists but is inactive. A check on the cache alone would
    // still report the popup as shown.
    step();
    EXPECT_TRUE(hub->popupCache().at("Quorin::PopupSetting")) << "kept, deactivated";
    EXPECT_FALSE(hub->isAlreadyShown<PopupSetting>());
}

TEST_F(CanvasGlobalTest, AMissingOrWrongTemplateIsAnErrorAndOpensNothing) {
    // First failure: no template is registered under the path, so nothing can be instantiated.
    engine::TemplateStore::unregister(PrefabCatalog::getPathPopup<PopupSetting>());
    // Counted before the failing calls so that a leftover object, for example one built from the
    // wrong template, would show up as an extra child.
    const std::size_t children = hub->canvasTransform->childCount();
    EXPECT_THROW(hub->showPopupSetting(), PopupTemplateError);
    // Second failure: the template exists but has no popup component. It must raise the same error
    // and leave neither a child nor a cache entry.
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupSetting>(), [](SceneObject&) {});
    EXPECT_THROW(hub->showPopupSetting(), PopupTemplateError);
    EXPECT_EQ(hub->popupCache().count("Quorin::PopupSetting"), 0u);
    EXPECT_EQ(hub->canvasTransform->childCount(), children);
    // A blocker switched on by a failed open would have no popup whose close could switch it off
    // again.
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(CanvasGlobalTest, ReopeningAnOpenCachedPopupKeepsItsPlaceOnTheBackKeyStack) {
    author<PopupSetting>([](PopupSetting& p) { p.destroyOnHide = false; });
    hub->showPopupSetting();
    PopupQuest* quest = hub->showPopupQuest();
    // The popup is open and below the quest at this point. Showing it again must not register it a
    // second time or lift it, so the quest still gets the next back press.
    hub->showPopupSetting();
    EXPECT_EQ(BackPressHandler::top(), quest);
}

TEST_F(CanvasGlobalTest, ACachedPopupClosingByTheBackKeyAndShownAgainIsBackOnTop) {
    author<PopupSetting>([](PopupSetting& p) { p.destroyOnHide = false; });
    PopupQuest* quest = hub->showPopupQuest();
    hub->showPopupSetting();
    auto* setting = hub->popupCache().at("Quorin::PopupSetting")->getComponent<Popup>();
    step();
    // The press drops the popup from the stack at once while the close is still under way, which
    // is why the quest is already on top below.
    BackPressHandler::onBackPress();
    ASSERT_TRUE(setting->isClosing());
    EXPECT_EQ(BackPressHandler::top(), quest);
    // Unlike an open popup that is shown again, this one has lost its place on the stack. Opening
    // it cancels the close and has to register it anew.
    hub->showPopupSetting();
    step();
    EXPECT_FALSE(setting->isClosing());
    EXPECT_EQ(BackPressHandler::top(), setting);
}

TEST_F(CanvasGlobalTest, APopupDrawsAboveItsDimBackground) {
    PopupQuest* quest = hub->showPopupQuest();
    SceneObject* dim = quest->dimBackground();
    ASSERT_NE(dim, nullptr);
    // The background and the popup share a parent, and sibling order decides what draws on top.
    // The background therefore has to sit exactly one place before its popup.
    EXPECT_EQ(dim->parent(), quest->owner()->parent());
    EXPECT_EQ(dim->siblingIndex() + 1, quest->owner()->siblingIndex());
    // This call returns the popup, which the test needs for its sibling index.
    PopupSetting* setting = hub->openPopupInternal<PopupSetting>();
    // From the quest upward the order is quest, the new background, the new popup. That makes the
    // distance 2; a background placed elsewhere would change it.
    EXPECT_EQ(quest->owner()->siblingIndex() + 2, setting->owner()->siblingIndex()) << "its own dim between";
}

TEST_F(CanvasGlobalTest, DataIsInPlaceBeforePreOpen) {
    auto hero = std::make_shared<HeroAsset>();
    PopupHeroInfo* info = hub->showPopupHeroInfo(hero);
    std::shared_ptr<HeroAsset> seenAtPreOpen;
    // The listener is attached after the show call has returned, so the test relies on PreOpen
    // arriving later. It records what the popup holds at that moment, not at the end.
    info->setPopupListener([&](PopupAction a) {
        if (a == PopupAction::PreOpen) seenAtPreOpen = info->heroAsset();
    });
    step();
    // A popup that reads its data in PreOpen would find none if the hub assigned it later; the
    // recorded pointer would then be null.
    EXPECT_EQ(seenAtPreOpen, hero);
}

// Every entry point opens its class, under its key, and passes its data.
TEST_F(CanvasGlobalTest, EveryEntryPointOpensItsPopupWithItsData) {
    // Empty assets are enough: the checks compare pointers to see that the very same object
    // arrived.
    auto hero = std::make_shared<HeroAsset>();
    auto equipment = std::make_shared<EquipmentAsset>();
    auto spell = std::make_shared<SpellAsset>();
    // Set by callbacks that are handed to the hub. They become true only when the popup's stored
    // callback is really the one passed in.
    bool watched = false, confirmed = false;
    ResearchInfo research;
    research.id = 7;
    research.researchType = ResearchType::Spell;

    struct Case {
        const char* name;
        std::string key;  // cache key
        // Kept apart from the key, because several entries open a shared class under a key of
        // their own. The two attendance popups, for example, have one class and two keys.
        std::string className;
        std::function<Popup*(CanvasGlobal&)> open;  // returns the popup when the entry point does
        // Run on the popup found in the cache, so it works for entry points that return nothing as
        // well.
        std::function<bool(Popup&)> hasData;
    };
    // For entry points without arguments of interest, where the common checks in the loop are
    // enough.
    auto plain = [](Popup&) { return true; };
    // Builds the default key, the class name with its namespace. Entries with a fixed name spell
    // their key out instead.
    auto q = [](const char* name) { return std::string("Quorin::") + name; };
    std::vector<Case> cases = {
        {"DailyReward", q("PopupDailyReward"), "PopupDailyReward", [](CanvasGlobal& h) -> Popup* { return h.showPopupDailyReward(); }, plain},
        {"NickName", q("PopupNickName"), "PopupNickName", [](CanvasGlobal& h) -> Popup* { return h.showPopupNickName(); }, plain},
        {"RoundWarning", q("PopupRoundWarning"), "PopupRoundWarning", [](CanvasGlobal& h) -> Popup* { return h.showPopupRoundWarning(); }, plain},
        {"BlackMarket", q("PopupBlackMarket"), "PopupBlackMarket", [](CanvasGlobal& h) -> Popup* { return h.showPopupBlackMarket(); }, plain},
        {"Curse", q("PopupCurse"), "PopupCurse", [](CanvasGlobal& h) -> Popup* { return h.showPopupCurse(); }, plain},
        {"NewCard", q("PopupNewCard"), "PopupNewCard", [](CanvasGlobal& h) -> Popup* { return h.showPopupNewCard(); }, plain},
        {"Rating", q("PopupRating"), "PopupRating", [](CanvasGlobal& h) -> Popup* { return h.showPopupRating(); }, plain},
        {"DailyDeal", q("PopupDailyDeal"), "PopupDailyDeal", [](CanvasGlobal& h) -> Popup* { return h.showPopupDailyDeal(); }, plain},
        {"Quest", q("PopupQuest"), "PopupQuest", [](CanvasGlobal& h) -> Popup* { return h.showPopupQuest(); }, plain},
        {"ListEquipment", q("PopupListEquipment"), "PopupListEquipment", [](CanvasGlobal& h) -> Popup* { return h.showPopupListEquipment(); }, plain},
        {"WaveBonus", q("PopupWaveBonus"), "PopupWaveBonus", [](CanvasGlobal& h) -> Popup* { return h.showPopupWaveBonus(); }, plain},
        {"Fate", q("PopupFate"), "PopupFate", [](CanvasGlobal& h) -> Popup* { return h.showPopupFate(); }, plain},
        {"Setting", q("PopupSetting"), "PopupSetting", [](CanvasGlobal& h) -> Popup* { h.showPopupSetting(); return nullptr; }, plain},
        {"Collection", q("PopupCollection"), "PopupCollection", [](CanvasGlobal& h) -> Popup* { h.showPopupCollection(); return nullptr; }, plain},
        {"ResearchHero", q("PopupResearchHero"), "PopupResearchHero", [](CanvasGlobal& h) -> Popup* { h.showPopupResearchHero(); return nullptr; }, plain},
        {"Story", q("PopupStory"), "PopupStory", [](CanvasGlobal& h) -> Popup* { h.showPopupStory(); return nullptr; }, plain},
        {"GamePaused", q("PopupGamePaused"), "PopupGamePaused", [](CanvasGlobal& h) -> Popup* { h.showPopupGamePaused(); return nullptr; }, plain},
        {"QuickReward", q("PopupQuickReward"), "PopupQuickReward", [](CanvasGlobal& h) -> Popup* { h.showPopupQuickReward(); return nullptr; }, plain},
        {"FreeAdTicket", q("PopupFreeAdTicket"), "PopupFreeAdTicket", [](CanvasGlobal& h) -> Popup* { h.showPopupFreeAdTicket(); return nullptr; }, plain},
        {"CumulativeReward", q("PopupCumulativeReward"), "PopupCumulativeReward", [](CanvasGlobal& h) -> Popup* { h.showPopupCumulativeReward(); return nullptr; }, plain},
        {"BuyStamina", q("PopupBuyStamina"), "PopupBuyStamina", [](CanvasGlobal& h) -> Popup* { h.showPopupBuyStamina(); return nullptr; }, plain},
        {"ListEvent", q("PopupListEvent"), "PopupListEvent", [](CanvasGlobal& h) -> Popup* { h.showPopupListEvent(); return nullptr; }, plain},
        {"Result", q("PopupResult"), "PopupResult", [](CanvasGlobal& h) -> Popup* { h.showPopupResult(); return nullptr; }, plain},
        {"ResearchSpell", q("PopupResearchSpell"), "PopupResearchSpell", [](CanvasGlobal& h) -> Popup* { h.showPopupResearchSpell(); return nullptr; }, plain},
        {"SelectStage", q("PopupSelectStage"), "PopupSelectStage", [](CanvasGlobal& h) -> Popup* { h.showPopupSelectStage(); return nullptr; }, plain},
        {"HeroInfo", q("PopupHeroInfo"), "PopupHeroInfo",
         [&](CanvasGlobal& h) -> Popup* { return h.showPopupHeroInfo(hero); },
         [&](Popup& p) { return static_cast<PopupHeroInfo&>(p).heroAsset() == hero; }},
        {"ListPackageReward", q("PopupListPackageReward"), "PopupListPackageReward",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupListPackageReward(RewardType::Gold, 50, "Bonus", true); },
         [](Popup& p) {
             // The entry point takes a single reward, and the popup must receive it as a list of
             // one. An item id of 0 is expected because the call passes none.
             auto& r = static_cast<PopupListPackageReward&>(p);
             return r.listReward.size() == 1 && r.listReward[0].rewardType == RewardType::Gold &&
                    r.listReward[0].amount == 50 && r.listReward[0].itemId == 0 && r.description == "Bonus" &&
                    r.alsoSaveReward;
         }},
        {"BossAppear", q("PopupBossAppear"), "PopupBossAppear",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupBossAppear("Boss"); },
         [](Popup& p) { return static_cast<PopupBossAppear&>(p).title == "Boss"; }},
        {"GameSpeedBoost", q("PopupGameSpeedBoost"), "PopupGameSpeedBoost",
         [&](CanvasGlobal& h) -> Popup* { return h.showPopupGameSpeedBoost([&] { watched = true; }); },
         [&](Popup& p) {
             // The stored callback is run here and its effect observed, since two function objects
             // cannot be compared with each other.
             static_cast<PopupGameSpeedBoost&>(p).onWatchAdCallback();
             return watched;
         }},
        {"ClaimEquipment", q("PopupClaimEquipment"), "PopupClaimEquipment",
         [&](CanvasGlobal& h) -> Popup* { return h.showPopupClaimEquipment(equipment); },
         [&](Popup& p) { return static_cast<PopupClaimEquipment&>(p).forcedEquipment == equipment; }},
        {"ConfirmSellSpell", q("PopupConfirmSellSpell"), "PopupConfirmSellSpell",
         [&](CanvasGlobal& h) -> Popup* { return h.showPopupConfirmSellSpell(120, [&] { confirmed = true; }); },
         [&](Popup& p) {
             auto& c = static_cast<PopupConfirmSellSpell&>(p);
             // Called before the result is formed, so that the flag is already set when it is
             // read. The price shows that the number travelled along with the callback.
             c.confirmCallback();
             return c.price == 120 && confirmed;
         }},
        {"ClaimReward", q("PopupClaimReward"), "PopupClaimReward",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupClaimReward(RewardResourceKind::Diamond, 9); },
         [](Popup& p) {
             auto& c = static_cast<PopupClaimReward&>(p);
             return c.reward == RewardResourceKind::Diamond && c.value == 9;
         }},
        {"UpgradeSkill", q("PopupUpgradeSkill"), "PopupUpgradeSkill",
         [](CanvasGlobal& h) -> Popup* {
             // The offers are built inside the lambda and moved into the call, so the popup has to
             // keep its own copy of them beyond this scope.
             WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>> offers;
             offers.Add(std::make_shared<SpellUpgradeAsset>(), 1.0f);
             return h.showPopupUpgradeSkill(std::move(offers));
         },
         [](Popup& p) {
             // The preset may be absent, so it is tested before its entries are counted. One entry
             // went in and one must come out.
             const auto& preset = static_cast<PopupUpgradeSkill&>(p).presetRatedAsset;
             return preset && preset->Count() == 1;
         }},
        {"SpellInfo", q("PopupSpellInfo"), "PopupSpellInfo",
         [&](CanvasGlobal& h) -> Popup* { return h.showPopupSpellInfo(spell); },
         [&](Popup& p) { return static_cast<PopupSpellInfo&>(p).spellAsset == spell; }},
        {"RaidDungeon", q("PopupRaidDungeon"), "PopupRaidDungeon",
         [](CanvasGlobal& h) -> Popup* { h.showPopupRaidDungeon(DungeonType::Soul); return nullptr; },
         [](Popup& p) { return static_cast<PopupRaidDungeon&>(p).dungeonType() == DungeonType::Soul; }},
        {"OpenChest", q("PopupOpenChest"), "PopupOpenChest",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupOpenChest(PackageType::PremiumChest, 3); },
         [](Popup& p) {
             // Both arguments are checked together, as a count of 3 with the wrong package type
             // would still be a wrong chest.
             auto& c = static_cast<PopupOpenChest&>(p);
             return c.packageType == PackageType::PremiumChest && c.count == 3;
         }},
        {"SoulRitual", q("PopupSoulRitual"), "PopupSoulRitual",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupSoulRitual(RitualType::King); },
         [](Popup& p) { return static_cast<PopupSoulRitual&>(p).ritualType == RitualType::King; }},
        {"IngameToast", q("PopupIngameToast"), "PopupIngameToast",
         [](CanvasGlobal& h) -> Popup* { h.showPopupIngameToast("Hi"); return nullptr; },
         [](Popup& p) { return static_cast<PopupIngameToast&>(p).message == "Hi"; }},
        {"ResearchDetail", q("PopupResearchDetail"), "PopupResearchDetail",
         [&](CanvasGlobal& h) -> Popup* { return h.showPopupResearchDetail(research); },
         [](Popup& p) {
             // Two fields are compared, both set to recognisable values at the top of the test, so
             // a default-made record would fail.
             auto& r = static_cast<PopupResearchDetail&>(p).researchInfo;
             return r.id == 7 && r.researchType == ResearchType::Spell;
         }},
        {"BuyRemoveAdPack", q("PopupRemoveAd"), "PopupRemoveAd",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupBuyRemoveAdPack(true); },
         [](Popup& p) { return static_cast<PopupRemoveAd&>(p).isActiveAsking; }},
        {"7DayAttendance", "PopupEventAttendance7Day", "PopupEventAttendance",
         [](CanvasGlobal& h) -> Popup* { h.showPopup7DayAttendance(); return nullptr; }, plain},
        {"14DayAttendance", "PopupEventAttendance14Day", "PopupEventAttendance",
         [](CanvasGlobal& h) -> Popup* { h.showPopup14DayAttendance(); return nullptr; }, plain},
        {"BuyStarterPack", "PopupBuyStarterPack", "PopupBuyIapPackage",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupBuyStarterPack(); }, plain},
        {"GetDungeonTicket", "PopupGetDungeonTicket", "Popup",
         [](CanvasGlobal& h) -> Popup* { h.showPopupGetDungeonTicket(); return nullptr; }, plain},
        {"LoadingBlocker", "PopupLoadingBlocker", "Popup",
         [](CanvasGlobal& h) -> Popup* { return h.showPopupLoadingBlocker(); }, plain},
        {"TutorialSummonHero", "TutorialSummonHero", "Popup",
         [](CanvasGlobal& h) -> Popup* { h.showTutorialSummonHero(); return nullptr; }, plain},
    };
    // One hub serves the whole table and nothing is closed between the cases. An entry point
    // therefore also has to work with the earlier popups still open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Popup* returned = c.open(*hub);
        auto it = hub->popupCache().find(c.key);
        // Stops the test if the key is missing, since the iterator is followed on the next line.
        ASSERT_NE(it, hub->popupCache().end());
        auto* popup = it->second->getComponent<Popup>();
        ASSERT_NE(popup, nullptr);
        // Null here means that the entry point returns nothing, not that it failed. When there is
        // a result, it must be the cached object and not a second one.
        if (returned) {
            EXPECT_EQ(returned, popup);
        }
        // For a key that does not name its class, this is the check that the right template was
        // used. The plain component lookup above would accept any popup class.
        EXPECT_EQ(popup->className(), c.className);
        EXPECT_TRUE(popup->owner()->activeSelf());
        EXPECT_EQ(popup->owner()->parent(), hub->canvasTransform.get());
        EXPECT_TRUE(c.hasData(*popup));
    }
}

TEST_F(CanvasGlobalTest, DialogsAreFilledAndHandTheirListenerBack) {
    // The listener is handed back so that the caller can set its callbacks after the dialog is
    // already open.
    auto listener = hub->showDialogTwoButton("Title", "Sure?", "No", "Yes");
    auto* dialog = hub->popupCache().at("DialogTwoButton")->getComponent<Dialog>();
    EXPECT_EQ(dialog->listener(), listener);
    EXPECT_EQ(dialog->textTitle->text, "Title");
    EXPECT_EQ(dialog->textContent->text, "Sure?");
    EXPECT_EQ(dialog->textButtonLeft->text, "No");
    EXPECT_EQ(dialog->textButtonRight->text, "Yes");
    // Set through the returned listener and read through the dialog: both must refer to one shared
    // object, or the caller's later settings would be lost.
    listener->setActionOnLeftButtonClick([] {}).setIsCallbackOnClosed(true);
    EXPECT_TRUE(dialog->listener()->isCallbackOnClosed);

    hub->showDialogOneButton("", "Note", "Ok");
    auto* one = hub->popupCache().at("DialogOneButton")->getComponent<Dialog>();
    // The label is checked a frame after the open, when its removal has taken effect.
    step();
    // The handle in the dialog must read as empty too, and the child search below shows that the
    // object itself has left the tree.
    EXPECT_FALSE(one->textTitle) << "an empty title removes the label";
    EXPECT_EQ(one->owner()->findChild("Title"), nullptr);

    // The caller supplies just the content. The title and the right button come from constants of
    // the hub, so the test compares with those and not with literal texts.
    hub->showDialogConfirmAdBooster("Boost?");
    auto* booster = hub->popupCache().at("DialogConfirmAdBooster")->getComponent<Dialog>();
    EXPECT_EQ(booster->textTitle->text, CanvasGlobal::kAdBoosterTitle);
    EXPECT_EQ(booster->textContent->text, "Boost?");
    EXPECT_EQ(booster->textButtonRight->text, CanvasGlobal::kAdBoosterButtonRight);
}

TEST_F(CanvasGlobalTest, AOneTimeTutorialIsMarkedAtOnceAndMadeAfterItsRealTimeDelay) {
    // A store of its own keeps the tutorial's mark out of other tests and can be reopened to see
    // what was really written.
    TempPrefStore prefs;
    // The same string is the template's name and the key of the preference that marks the tutorial
    // as done.
    const std::string name = "Tutorials/TutTest";
    engine::TemplateStore::registerTemplate(name, [](SceneObject& root) { root.addComponent<TutorialDirector>(); });
    int started = 0, ended = 0;
    TutorialDirector* made = nullptr;
    engine::Time::setTimeScale(0);  // real time: the freeze does not hold it back
    // The return value says whether the tutorial was accepted, not whether it has started; the
    // object is made after the delay and passed to the first callback.
    EXPECT_TRUE(CanvasGlobal::loadOneTimeTutorial(name, 0.5f, canvas, [&](TutorialDirector* d) {
        ++started;
        made = d;
    }, [&] { ++ended; }));
    // The mark is set before the tutorial exists, so a second request during the delay is refused
    // as well.
    EXPECT_EQ(engine::PrefStore::getInt(name), 1);
    // Reopening reads the value back from storage, so a mark that lived in memory alone would be
    // lost here.
    prefs.reopen();
    EXPECT_EQ(engine::PrefStore::getInt(name), 1) << "saved at once";
    // Refused because of the mark, even with a delay of 0 and while the first tutorial is still
    // pending.
    EXPECT_FALSE(CanvasGlobal::loadOneTimeTutorial(name, 0, canvas));

    // At 120 frames a second this is 59 / 120 = 0.49 s, just short of the delay. The two further
    // frames reach 0.508 s and pass it.
    step(59);
    EXPECT_EQ(started, 0);
    step(2);
    // Must hold before the pointer filled in by the callback is used.
    ASSERT_EQ(started, 1);
    EXPECT_EQ(made->owner()->parent(), canvas);
    // Ending the tutorial by hand shows that the second callback was wired to the new object; it
    // runs within this call, without a frame.
    made->onTutEndedOrSkipped();
    EXPECT_EQ(ended, 1);
    // Another second passes to show that neither the refused request nor the finished delay starts
    // a second tutorial.
    step(120);
    EXPECT_EQ(started, 1);
    // The time scale and the template registry are shared state, so both are put back for the
    // tests that follow.
    engine::Time::setTimeScale(1);
    engine::TemplateStore::unregister(name);
}

TEST_F(CanvasGlobalTest, ShowToastGoesToTheHubsToast) {
    // The duration differs from a plain whole number of seconds, so a rounded or dropped argument
    // would be noticed in the toast's last life time.
    hub->showToast("Not enough gold", 1.5f);
    EXPECT_EQ(hub->toast->lastMessage(), "Not enough gold");
    EXPECT_FLOAT_EQ(hub->toast->lastLifeTime(), 1.5f);
}

}  // namespace Quorin::test
