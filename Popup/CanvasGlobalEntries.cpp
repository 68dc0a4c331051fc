/*
 * Opens the game's popups by name, so that callers need not know the template calls or the keys
 * behind them. Each entry goes through openPopupInternal, which hands back the popup, or
 * showPopup, used where nothing more is done with it. Entries with data open the popup first and
 * then pass the data to it. Where one class serves several popups, a string key tells them apart.
 */
#include "Framework/Ui/CanvasGlobal.h"

#include <utility>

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
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/PopupWaveBonus.h"

// The hub's named entry points. The hub itself knows only the popup base; these know the popup
// classes, so they live with them.
namespace Quorin {

// Entry points without data.

PopupDailyReward* CanvasGlobal::showPopupDailyReward() { return openPopupInternal<PopupDailyReward>(); }
// This group returns the popup, so the caller can go on to set it up or listen to it.
PopupNickName* CanvasGlobal::showPopupNickName() { return openPopupInternal<PopupNickName>(); }
PopupRoundWarning* CanvasGlobal::showPopupRoundWarning() { return openPopupInternal<PopupRoundWarning>(); }
PopupBlackMarket* CanvasGlobal::showPopupBlackMarket() { return openPopupInternal<PopupBlackMarket>(); }
PopupCurse* CanvasGlobal::showPopupCurse() { return openPopupInternal<PopupCurse>(); }
PopupNewCard* CanvasGlobal::showPopupNewCard() { return openPopupInternal<PopupNewCard>(); }
PopupRating* CanvasGlobal::showPopupRating() { return openPopupInternal<PopupRating>(); }
PopupDailyDeal* CanvasGlobal::showPopupDailyDeal() { return openPopupInternal<PopupDailyDeal>(); }
PopupQuest* CanvasGlobal::showPopupQuest() { return openPopupInternal<PopupQuest>(); }
PopupListEquipment* CanvasGlobal::showPopupListEquipment() { return openPopupInternal<PopupListEquipment>(); }
PopupWaveBonus* CanvasGlobal::showPopupWaveBonus() { return openPopupInternal<PopupWaveBonus>(); }
PopupFate* CanvasGlobal::showPopupFate() { return openPopupInternal<PopupFate>(); }

// This group returns nothing: callers can only ask for the popup to be shown. To give a caller
// access to the popup, switch the entry to openPopupInternal and change its return type.
void CanvasGlobal::showPopupSetting() { showPopup<PopupSetting>(); }
void CanvasGlobal::showPopupCollection() { showPopup<PopupCollection>(); }
void CanvasGlobal::showPopupResearchHero() { showPopup<PopupResearchHero>(); }
void CanvasGlobal::showPopupStory() { showPopup<PopupStory>(); }
void CanvasGlobal::showPopupGamePaused() { showPopup<PopupGamePaused>(); }
void CanvasGlobal::showPopupQuickReward() { showPopup<PopupQuickReward>(); }
void CanvasGlobal::showPopupFreeAdTicket() { showPopup<PopupFreeAdTicket>(); }
void CanvasGlobal::showPopupCumulativeReward() { showPopup<PopupCumulativeReward>(); }
void CanvasGlobal::showPopupBuyStamina() { showPopup<PopupBuyStamina>(); }
void CanvasGlobal::showPopupListEvent() { showPopup<PopupListEvent>(); }
void CanvasGlobal::showPopupResult() { showPopup<PopupResult>(); }
void CanvasGlobal::showPopupResearchSpell() { showPopup<PopupResearchSpell>(); }
void CanvasGlobal::showPopupSelectStage() { showPopup<PopupSelectStage>(); }

// Entry points with data or keys of their own.

PopupHeroInfo* CanvasGlobal::showPopupHeroInfo(std::shared_ptr<HeroAsset> heroAsset) {
    auto* popup = openPopupInternal<PopupHeroInfo>();
    // The data arrives only after opening, so whatever the popup does while it opens must not
    // count on it. The same order holds for the other entries that pass data.
    popup->setData(std::move(heroAsset));
    return popup;
}

// The list is taken by value and moved on, so a caller that passes a temporary or moves its list
// in pays for no copy. The flag alsoSaveReward is only passed along; nothing is saved here.
PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(std::vector<PackageItem> listReward,
                                                                 const std::string& description, bool alsoSaveReward) {
    auto* popup = openPopupInternal<PopupListPackageReward>();
    popup->setData(std::move(listReward), description, alsoSaveReward);
    return popup;
}

PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(RewardType reward, int amount,
                                                                 const std::string& description, bool alsoSaveReward) {
    // Wraps the single reward in a list of one: an amount of 50 becomes one PackageItem with
    // amount 50. Naming the vector type picks the list overload, so this does not call itself.
    return showPopupListPackageReward(std::vector<PackageItem>{PackageItem(reward, amount, 0)}, description,
                                      alsoSaveReward);
}

// The title is the only thing the caller chooses.
PopupBossAppear* CanvasGlobal::showPopupBossAppear(const std::string& title) {
    auto* popup = openPopupInternal<PopupBossAppear>();
    popup->setData(title);
    return popup;
}

PopupGameSpeedBoost* CanvasGlobal::showPopupGameSpeedBoost(std::function<void()> onWatchAdCallback) {
    auto* popup = openPopupInternal<PopupGameSpeedBoost>();
    // The callback is handed over, not run; when to call it is up to the popup.
    popup->setCallback(std::move(onWatchAdCallback));
    return popup;
}

// The same popup seen through the base class, for callers that know only Popup. The conversion to
// Popup* needs the full class, which this file includes.
Popup* CanvasGlobal::showPopupClaimEquipmentBase(std::shared_ptr<EquipmentAsset> equipmentAsset) {
    return showPopupClaimEquipment(std::move(equipmentAsset));
}

PopupClaimEquipment* CanvasGlobal::showPopupClaimEquipment(std::shared_ptr<EquipmentAsset> equipmentAsset) {
    auto* popup = openPopupInternal<PopupClaimEquipment>();
    // This popup takes its piece through enforceEquipment, not through a setData as its neighbours
    // do.
    popup->enforceEquipment(std::move(equipmentAsset));
    return popup;
}

PopupConfirmSellSpell* CanvasGlobal::showPopupConfirmSellSpell(int price, std::function<void()> confirmCallback) {
    auto* popup = openPopupInternal<PopupConfirmSellSpell>();
    // Both the price and the action on confirming come from the caller; no spell is sold in this
    // method.
    popup->setData(price, std::move(confirmCallback));
    return popup;
}

// Takes a RewardResourceKind, while the package reward list above takes a RewardType; the two are
// separate types and not interchangeable here.
PopupClaimReward* CanvasGlobal::showPopupClaimReward(RewardResourceKind reward, int amount) {
    auto* popup = openPopupInternal<PopupClaimReward>();
    popup->setData(reward, amount);
    return popup;
}

void CanvasGlobal::closePopupUpgradeSkill() {
    // Closes the popup only if one is being shown; otherwise the call does nothing, so callers
    // need not check first.
    if (auto* popup = shownPopup<PopupUpgradeSkill>()) popup->Close();
}

// The whole weighted pool is passed by value and moved into the popup, so later changes to the
// caller's own pool do not reach the open popup.
PopupUpgradeSkill* CanvasGlobal::showPopupUpgradeSkill(
    WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>> listRatedAsset) {
    auto* popup = openPopupInternal<PopupUpgradeSkill>();
    popup->setData(std::move(listRatedAsset));
    return popup;
}

PopupSpellInfo* CanvasGlobal::showPopupSpellInfo(std::shared_ptr<SpellAsset> spellAsset) {
    auto* popup = openPopupInternal<PopupSpellInfo>();
    popup->setData(std::move(spellAsset));
    return popup;
}

// The base-class view of showPopupSpellInfo, in the same way as showPopupClaimEquipmentBase.
Popup* CanvasGlobal::showPopupSpellInfoBase(std::shared_ptr<SpellAsset> spellAsset) {
    return showPopupSpellInfo(std::move(spellAsset));
}

void CanvasGlobal::showPopupRaidDungeon(DungeonType dungeonType) {
    // No id is given, so every dungeon type uses the same popup identity and only the data
    // differs. Compare showPopupDungeonStage, which has an id for each type.
    openPopupInternal<PopupRaidDungeon>()->setData(dungeonType);
}

PopupOpenChest* CanvasGlobal::showPopupOpenChest(PackageType packageType, int count) {
    auto* popup = openPopupInternal<PopupOpenChest>();
    // The count goes on as it is, with no range check here.
    popup->setData(packageType, count);
    return popup;
}

PopupSoulRitual* CanvasGlobal::showPopupSoulRitual(RitualType ritualType) {
    auto* popup = openPopupInternal<PopupSoulRitual>();
    popup->setData(ritualType);
    return popup;
}

void CanvasGlobal::showPopupIngameToast(const std::string& message) {
    // The text goes in through setData on each call, and the caller gets no pointer back.
    openPopupInternal<PopupIngameToast>()->setData(message);
}

PopupResearchDetail* CanvasGlobal::showPopupResearchDetail(const ResearchInfo& researchInfo) {
    auto* popup = openPopupInternal<PopupResearchDetail>();
    popup->setData(researchInfo);
    return popup;
}

PopupRemoveAd* CanvasGlobal::showPopupBuyRemoveAdPack(bool isActiveAsking) {
    auto* popup = openPopupInternal<PopupRemoveAd>();
    // The flag reaches the popup unchanged; this form sets no close listener.
    popup->setData(isActiveAsking);
    return popup;
}

PopupRemoveAd* CanvasGlobal::showPopupBuyRemoveAdPack(bool isActiveAsking, std::function<void()> onClosed) {
    // Reuses the form above, then adds the listener last, once the popup is open and has its data.
    // Changes to how the pack opens therefore belong in the form above.
    PopupRemoveAd* popup = showPopupBuyRemoveAdPack(isActiveAsking);
    popup->setOnClosedListener(std::move(onClosed));
    return popup;
}

void CanvasGlobal::showPopupDungeonStage(DungeonType dungeonType) {
    // The id is the shared prefix followed by the type's name, so types with different names get
    // different ids. Changing what toString returns changes these ids too.
    const std::string id = std::string(kPrefixDungeonStage) + std::string(toString(dungeonType));
    openPopupInternal<PopupDungeonStage>(id)->setData(dungeonType);
}

// Both attendance events use the same class, and no data is passed: the key is all that separates
// the 7-day popup from the 14-day one.
void CanvasGlobal::showPopup7DayAttendance() { showPopup<PopupEventAttendance>(std::string(kKeyAttendance7Day)); }

void CanvasGlobal::showPopup14DayAttendance() { showPopup<PopupEventAttendance>(std::string(kKeyAttendance14Day)); }

PopupBuyIapPackage* CanvasGlobal::showPopupBuyStarterPack() {
    // The class is a general one for buying a package; the key selects the starter pack.
    return openPopupInternal<PopupBuyIapPackage>(std::string(kKeyStarterPack));
}

// Needs no class of its own: GetDungeonTicketTemplate registers a template for the plain Popup
// under this same key, so the two must go on using one constant.
void CanvasGlobal::showPopupGetDungeonTicket() { showPopup<Popup>(std::string(kKeyGetDungeonTicket)); }

// Returns the popup, which gives the caller the means to close the blocker when loading is done.
Popup* CanvasGlobal::showPopupLoadingBlocker() { return openPopupInternal<Popup>(std::string(kKeyLoadingBlocker)); }

// Another plain Popup told apart by its key alone.
void CanvasGlobal::showTutorialSummonHero() { showPopup<Popup>(std::string(kKeyTutorialSummonHero)); }

}  // namespace Quorin
