#include "Framework/Ui/CanvasGlobal.h"

#include <utility>

#include "Engine/CanvasGroup.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/CanvasLocal.h"
#include "Framework/Ui/Dialog.h"
#include "Framework/Ui/DialogListener.h"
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
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/PopupWaveBonus.h"

namespace Quorin {

namespace {
constexpr std::string_view kLogTopic = "CanvasGlobal";

std::optional<std::string> key(std::string_view id) { return std::string(id); }
}  // namespace

void CanvasGlobal::onCreate() {
    SingletonBehaviour::onCreate();
    if (instance() != this) return;
    if (engine::CanvasGroup* group = groupSceneTransition.get()) group->owner()->setActive(false);
}

engine::SceneObject& CanvasGlobal::loadPopupTemplate(const std::string& path) {
    engine::Handle<engine::SceneObject> original;
    if (engine::TemplateStore::has(path)) original = engine::TemplateStore::load(path);
    if (!original) throw PopupTemplateError("no popup template at '" + path + "'");
    return *original;
}

engine::SceneObject* CanvasGlobal::liveCached(const std::string& key) const {
    auto it = cache_->find(key);
    if (it == cache_->end()) return nullptr;
    engine::SceneObject* object = it->second.get();
    // One destroyed in this frame is removed at its end: reusing it would lose the popup.
    return object && !object->isDestroyPending() ? object : nullptr;
}

void CanvasGlobal::clearPopupCache(const std::string& id) {
    if (!id.empty()) cache_->erase(id);
}

void CanvasGlobal::turnOnLocalRaycastBlocker() {
    if (CanvasLocal* local = CanvasLocal::instance()) local->setRaycastBlockerEnabled(true);
}

bool CanvasGlobal::hasShownPopup() const {
    for (const auto& [id, handle] : *cache_)
        if (const engine::SceneObject* object = handle.get(); object && object->activeInHierarchy()) return true;
    return false;
}

void CanvasGlobal::checkToTurnOffLocalRaycastBlocker(engine::SceneObject* closingPopup) {
    CanvasLocal* local = CanvasLocal::instance();
    if (!local) return;
    bool anyOpen = false;
    for (const auto& [id, handle] : *cache_) {
        const engine::SceneObject* object = handle.get();
        if (object && object != closingPopup && object->activeSelf()) {
            anyOpen = true;
            break;
        }
    }
    local->setRaycastBlockerEnabled(anyOpen);
}

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
    if (Toast* t = toast.get()) t->show(message, lifeTime);
}

engine::SceneObject* CanvasGlobal::instanceTransform() {
    CanvasGlobal* hub = instance();
    return hub ? hub->canvasTransform.get() : nullptr;
}

bool CanvasGlobal::loadOneTimeTutorial(const std::string& resourceName, float delay, engine::SceneObject* parent,
                                       std::function<void(TutorialDirector*)> onStart,
                                       std::function<void()> onEndedOrSkipped) {
    CanvasGlobal* hub = instance();
    if (!hub) {
        engine::Log::error(kLogTopic, "no popup hub to show the tutorial '" + resourceName + "'");
        return false;
    }
    if (engine::PrefStore::getInt(resourceName) > 0) return false;
    engine::PrefStore::setInt(resourceName, 1);
    engine::PrefStore::save();
    hub->startRoutine(createTutorialDelayed(resourceName, delay, engine::Handle<engine::SceneObject>(parent),
                                            parent != nullptr, std::move(onStart), std::move(onEndedOrSkipped)));
    return true;
}

engine::Routine CanvasGlobal::createTutorialDelayed(std::string resourceName, float delay,
                                                    engine::Handle<engine::SceneObject> parent, bool hasParent,
                                                    std::function<void(TutorialDirector*)> onStart,
                                                    std::function<void()> onEndedOrSkipped) {
    co_await engine::wait::realSeconds(delay);
    engine::SceneObject* under = hasParent ? parent.get() : instanceTransform();
    if (hasParent && !under) co_return;  // its parent went with its scene
    engine::Handle<engine::SceneObject> original;
    if (engine::TemplateStore::has(resourceName)) original = engine::TemplateStore::load(resourceName);
    if (!original || !original->getComponent<TutorialDirector>()) {
        engine::Log::error(kLogTopic, "no tutorial template at '" + resourceName + "'");
        co_return;
    }
    engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(*original, under);
    TutorialDirector* director = copy->getComponent<TutorialDirector>();
    director->onTutEndedOrSkipped = std::move(onEndedOrSkipped);
    if (onStart) onStart(director);
}

// Entry points without data.

PopupDailyReward* CanvasGlobal::showPopupDailyReward() { return openPopupInternal<PopupDailyReward>(); }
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
    popup->setData(std::move(heroAsset));
    return popup;
}

PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(std::vector<PackageItem> listReward,
                                                                 const std::string& description, bool alsoSaveReward) {
    auto* popup = openPopupInternal<PopupListPackageReward>();
    popup->setData(std::move(listReward), description, alsoSaveReward);
    return popup;
}

PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(RewardType reward, int amount,
                                                                 const std::string& description, bool alsoSaveReward) {
    return showPopupListPackageReward(std::vector<PackageItem>{PackageItem(reward, amount, 0)}, description,
                                      alsoSaveReward);
}

PopupBossAppear* CanvasGlobal::showPopupBossAppear(const std::string& title) {
    auto* popup = openPopupInternal<PopupBossAppear>();
    popup->setData(title);
    return popup;
}

PopupGameSpeedBoost* CanvasGlobal::showPopupGameSpeedBoost(std::function<void()> onWatchAdCallback) {
    auto* popup = openPopupInternal<PopupGameSpeedBoost>();
    popup->setCallback(std::move(onWatchAdCallback));
    return popup;
}

Popup* CanvasGlobal::showPopupClaimEquipmentBase(std::shared_ptr<EquipmentAsset> equipmentAsset) {
    return showPopupClaimEquipment(std::move(equipmentAsset));
}

PopupClaimEquipment* CanvasGlobal::showPopupClaimEquipment(std::shared_ptr<EquipmentAsset> equipmentAsset) {
    auto* popup = openPopupInternal<PopupClaimEquipment>();
    popup->enforceEquipment(std::move(equipmentAsset));
    return popup;
}

PopupConfirmSellSpell* CanvasGlobal::showPopupConfirmSellSpell(int price, std::function<void()> confirmCallback) {
    auto* popup = openPopupInternal<PopupConfirmSellSpell>();
    popup->setData(price, std::move(confirmCallback));
    return popup;
}

PopupClaimReward* CanvasGlobal::showPopupClaimReward(RewardResourceKind reward, int amount) {
    auto* popup = openPopupInternal<PopupClaimReward>();
    popup->setData(reward, amount);
    return popup;
}

void CanvasGlobal::closePopupUpgradeSkill() {
    if (auto* popup = shownPopup<PopupUpgradeSkill>()) popup->Close();
}

PopupUpgradeSkill* CanvasGlobal::showPopupUpgradeSkill(
    WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>> listRatedAsset) {
    auto* popup = openPopupInternal<PopupUpgradeSkill>();
    popup->setData(std::move(listRatedAsset));
    return popup;
}

PopupSpellInfo* CanvasGlobal::showPopupSpellInfo(std::shared_ptr<SpellAsset> spellAsset) {
    auto* popup = openPopupInternal<PopupSpellInfo>();
    popup->setSpell(std::move(spellAsset));
    return popup;
}

Popup* CanvasGlobal::showPopupSpellInfoBase(std::shared_ptr<SpellAsset> spellAsset) {
    return showPopupSpellInfo(std::move(spellAsset));
}

void CanvasGlobal::showPopupRaidDungeon(DungeonType dungeonType) {
    openPopupInternal<PopupRaidDungeon>()->setData(dungeonType);
}

PopupOpenChest* CanvasGlobal::showPopupOpenChest(PackageType packageType, int count) {
    auto* popup = openPopupInternal<PopupOpenChest>();
    popup->setData(packageType, count);
    return popup;
}

PopupSoulRitual* CanvasGlobal::showPopupSoulRitual(RitualType ritualType) {
    auto* popup = openPopupInternal<PopupSoulRitual>();
    popup->setData(ritualType);
    return popup;
}

void CanvasGlobal::showPopupIngameToast(const std::string& message) {
    openPopupInternal<PopupIngameToast>()->setData(message);
}

PopupResearchDetail* CanvasGlobal::showPopupResearchDetail(const ResearchInfo& researchInfo) {
    auto* popup = openPopupInternal<PopupResearchDetail>();
    popup->setData(researchInfo);
    return popup;
}

PopupRemoveAd* CanvasGlobal::showPopupBuyRemoveAdPack(bool isActiveAsking) {
    auto* popup = openPopupInternal<PopupRemoveAd>();
    popup->setData(isActiveAsking);
    return popup;
}

void CanvasGlobal::showPopupDungeonStage(DungeonType dungeonType) {
    const std::string id = std::string(kPrefixDungeonStage) + std::string(toString(dungeonType));
    openPopupInternal<PopupDungeonStage>(id)->setData(dungeonType);
}

void CanvasGlobal::showPopup7DayAttendance() { showPopup<PopupEventAttendance>(key(kKeyAttendance7Day)); }

void CanvasGlobal::showPopup14DayAttendance() { showPopup<PopupEventAttendance>(key(kKeyAttendance14Day)); }

PopupBuyIapPackage* CanvasGlobal::showPopupBuyStarterPack() {
    return openPopupInternal<PopupBuyIapPackage>(key(kKeyStarterPack));
}

void CanvasGlobal::showPopupGetDungeonTicket() { showPopup<Popup>(key(kKeyGetDungeonTicket)); }

Popup* CanvasGlobal::showPopupLoadingBlocker() { return openPopupInternal<Popup>(key(kKeyLoadingBlocker)); }

void CanvasGlobal::showTutorialSummonHero() { showPopup<Popup>(key(kKeyTutorialSummonHero)); }

std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(const std::string& title, const std::string& content,
                                                                  const std::string& button) {
    auto* dialog = openPopupInternal<Dialog>(key(kKeyDialogOneButton));
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, button, listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(const std::string& title, const std::string& content,
                                                                  const std::string& buttonLeft,
                                                                  const std::string& buttonRight) {
    auto* dialog = openPopupInternal<Dialog>(key(kKeyDialogTwoButton));
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, buttonLeft, buttonRight, listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmAdBooster(const std::string& textContent) {
    auto* dialog = openPopupInternal<Dialog>(key(kKeyDialogConfirmAdBooster));
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(std::string(kAdBoosterTitle), textContent, std::string(kAdBoosterButtonLeft),
                    std::string(kAdBoosterButtonRight), listener);
    return listener;
}

}  // namespace Quorin
