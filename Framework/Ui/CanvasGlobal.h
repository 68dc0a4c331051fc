#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/SingletonBehaviour.h"
#include "Framework/Utility/TypeName.h"
#include "Framework/Utility/WeightedRandomizer.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace Quorin {

struct EquipmentAsset;
struct HeroAsset;
struct ResearchInfo;
struct SpellAsset;
struct SpellUpgradeAsset;
class Dialog;
class DialogListener;
class Toast;
class TutorialDirector;
class PopupBlackMarket;
class PopupBossAppear;
class PopupBuyIapPackage;
class PopupClaimEquipment;
class PopupClaimReward;
class PopupConfirmSellSpell;
class PopupCurse;
class PopupDailyDeal;
class PopupDailyReward;
class PopupFate;
class PopupGameSpeedBoost;
class PopupHeroInfo;
class PopupListEquipment;
class PopupListPackageReward;
class PopupNewCard;
class PopupNickName;
class PopupOpenChest;
class PopupQuest;
class PopupRating;
class PopupRemoveAd;
class PopupResearchDetail;
class PopupRoundWarning;
class PopupSoulRitual;
class PopupSpellInfo;
class PopupUpgradeSkill;
class PopupWaveBonus;

// A popup's template is missing, or its root lacks the popup's class: a content error. Nothing is
// cached and nothing is opened.
class PopupTemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one global canvas, kept across scene changes, and the popup hub: every popup is opened
// through it by class, reusing the object cached for that popup or creating one from the popup's
// template (popupPath: the popup folder joined with the custom id, else the class's simple name). The cache key is the custom id, else the class's full name; an entry whose
// object is gone, or being destroyed, counts as missing and is overwritten by the next open.
// The hub keeps the current scene's touch blocker (CanvasLocal) on while a cached popup is open.
//
// The first hub created becomes instance(), keeps its object across scene loads and hides the
// scene transition's group; a later copy destroys its own object.
class CanvasGlobal : public SingletonBehaviour<CanvasGlobal> {
public:
    // Template names with keys of their own.
    static constexpr std::string_view kKeyAttendance7Day = "PopupEventAttendance7Day";
    static constexpr std::string_view kKeyAttendance14Day = "PopupEventAttendance14Day";
    static constexpr std::string_view kKeyStarterPack = "PopupBuyStarterPack";
    static constexpr std::string_view kKeyGetDungeonTicket = "PopupGetDungeonTicket";
    static constexpr std::string_view kKeyLoadingBlocker = "PopupLoadingBlocker";
    static constexpr std::string_view kKeyTutorialSummonHero = "TutorialSummonHero";
    static constexpr std::string_view kKeyDialogOneButton = "DialogOneButton";
    static constexpr std::string_view kKeyDialogTwoButton = "DialogTwoButton";
    static constexpr std::string_view kKeyDialogConfirmAdBooster = "DialogConfirmAdBooster";
    static constexpr std::string_view kPrefixDungeonStage = "PopupDungeonStage";
    // The ad-booster confirmation's fixed texts.
    static constexpr std::string_view kAdBoosterTitle = "Speed Boost";
    static constexpr std::string_view kAdBoosterButtonLeft = "Cancel";
    static constexpr std::string_view kAdBoosterButtonRight = "Watch Ad";

    CanvasGlobal() : SingletonBehaviour(true) {}

    // Authored.
    engine::Handle<engine::CanvasGroup> groupSceneTransition;  // hidden when the hub is created
    engine::Handle<engine::Camera> canvasCamera;               // not read
    engine::Handle<engine::SceneObject> canvasTransform;       // where popups are placed
    engine::Handle<engine::SceneObject> raycastBlocker;        // not read: the switched blocker is the local one
    engine::Handle<Toast> toast;

    // Where popup templates lie. The hub loads them by class name, so popup classes keep their names.
    static constexpr std::string_view kFolderPopup = "Popups";
    // The path of a popup's template: the custom id when given, else the popup class's simple name.
    template <typename T>
    static std::string popupPath(const std::optional<std::string>& customId = std::nullopt) {
        return customId ? popupPath(*customId) : popupPath(TypeName::simple<T>());
    }
    static std::string popupPath(std::string_view name);

    // Opens the popup of class T under `root` (the canvasTransform when none) and returns it.
    // Throws PopupTemplateError for a missing or wrong template.
    template <typename T>
    T* openPopupInternal(const std::optional<std::string>& customId = std::nullopt, engine::SceneObject* root = nullptr);
    template <typename T>
    void showPopup(const std::optional<std::string>& customId = std::nullopt) {
        openPopupInternal<T>(customId);
    }
    // The cache holds a live object under the popup's key and it is active in the scene.
    template <typename T>
    bool isAlreadyShown(const std::optional<std::string>& customId = std::nullopt) const;
    // The popup of class T when its cached object is live and active; none otherwise.
    template <typename T>
    T* shownPopup(const std::optional<std::string>& customId = std::nullopt) const {
        engine::SceneObject* cached = liveCached(cacheKey<T>(customId));
        return cached && cached->activeInHierarchy() ? cached->getComponent<T>() : nullptr;
    }
    // Whether any cached popup is live and active.
    bool hasShownPopup() const;
    // Forgets the entry (the object itself is left alone).
    void clearPopupCache(const std::string& id);
    template <typename T>
    static const std::string& cacheKey(const std::optional<std::string>& customId) {
        return customId ? *customId : typeKey<T>();
    }
    // The class's full name, worked out once per class: lookups run every frame.
    template <typename T>
    static const std::string& typeKey() {
        static const std::string key = TypeName::full<T>();
        return key;
    }

    // Touch blocker of the current local canvas; nothing without one.
    void turnOnLocalRaycastBlocker();
    // Leaves the blocker on exactly when a cached popup other than `closingPopup` is live and active.
    void checkToTurnOffLocalRaycastBlocker(engine::SceneObject* closingPopup);

    void showToast(const std::string& message, float lifeTime);

    // A tutorial overlay shown once per player: false when the preference store marks
    // `resourceName` as shown. Otherwise marks and saves it at once, then after `delay` real
    // seconds (cancelled if the hub goes first) creates the TutorialDirector template at
    // `resourceName` under `parent` (the hub's canvasTransform when none), sets its
    // onTutEndedOrSkipped and calls onStart with it. False, unmarked, without a hub.
    static bool loadOneTimeTutorial(const std::string& resourceName, float delay, engine::SceneObject* parent = nullptr,
                                    std::function<void(TutorialDirector*)> onStart = {},
                                    std::function<void()> onEndedOrSkipped = {});
    static engine::SceneObject* instanceTransform();

    // Entry points: each opens one popup class with no root and passes it its data, after Open
    // and so before its PreOpen.
    PopupDailyReward* showPopupDailyReward();
    PopupNickName* showPopupNickName();
    PopupRoundWarning* showPopupRoundWarning();
    PopupBlackMarket* showPopupBlackMarket();
    PopupCurse* showPopupCurse();
    PopupNewCard* showPopupNewCard();
    PopupRating* showPopupRating();
    PopupDailyDeal* showPopupDailyDeal();
    PopupQuest* showPopupQuest();
    PopupListEquipment* showPopupListEquipment();
    PopupWaveBonus* showPopupWaveBonus();
    PopupFate* showPopupFate();

    void showPopupSetting();
    void showPopupCollection();
    void showPopupResearchHero();
    void showPopupStory();
    void showPopupGamePaused();
    void showPopupQuickReward();
    void showPopupFreeAdTicket();
    void showPopupCumulativeReward();
    void showPopupBuyStamina();
    void showPopupListEvent();
    void showPopupResult();
    void showPopupResearchSpell();
    void showPopupSelectStage();

    PopupHeroInfo* showPopupHeroInfo(std::shared_ptr<HeroAsset> heroAsset);
    PopupListPackageReward* showPopupListPackageReward(std::vector<PackageItem> listReward, const std::string& description,
                                                       bool alsoSaveReward);
    // A one-line list of `amount` of `reward` (item id 0).
    PopupListPackageReward* showPopupListPackageReward(RewardType reward, int amount, const std::string& description,
                                                       bool alsoSaveReward);
    PopupBossAppear* showPopupBossAppear(const std::string& title);
    PopupGameSpeedBoost* showPopupGameSpeedBoost(std::function<void()> onWatchAdCallback);
    PopupClaimEquipment* showPopupClaimEquipment(std::shared_ptr<EquipmentAsset> equipmentAsset);
    // The same, handed back as the popup base (for the battle, which pauses around it).
    Popup* showPopupClaimEquipmentBase(std::shared_ptr<EquipmentAsset> equipmentAsset);
    PopupConfirmSellSpell* showPopupConfirmSellSpell(int price, std::function<void()> confirmCallback);
    PopupClaimReward* showPopupClaimReward(RewardResourceKind reward, int amount);
    // Closes the level-up choice when it is shown; nothing otherwise.
    void closePopupUpgradeSkill();
    PopupUpgradeSkill* showPopupUpgradeSkill(WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>> listRatedAsset);
    PopupSpellInfo* showPopupSpellInfo(std::shared_ptr<SpellAsset> spellAsset);
    // The same, handed back as the popup base (for the battle, which pauses around it).
    Popup* showPopupSpellInfoBase(std::shared_ptr<SpellAsset> spellAsset);
    void showPopupRaidDungeon(DungeonType dungeonType);
    PopupOpenChest* showPopupOpenChest(PackageType packageType, int count);
    PopupSoulRitual* showPopupSoulRitual(RitualType ritualType);
    void showPopupIngameToast(const std::string& message);
    PopupResearchDetail* showPopupResearchDetail(const ResearchInfo& researchInfo);
    PopupRemoveAd* showPopupBuyRemoveAdPack(bool isActiveAsking);
    // The same, with `onClosed` as the popup's closed listener.
    PopupRemoveAd* showPopupBuyRemoveAdPack(bool isActiveAsking, std::function<void()> onClosed);
    // Keyed and templated per dungeon type: PopupDungeonStageGold, ...Soul, ...Time.
    void showPopupDungeonStage(DungeonType dungeonType);
    void showPopup7DayAttendance();
    void showPopup14DayAttendance();
    PopupBuyIapPackage* showPopupBuyStarterPack();
    void showPopupGetDungeonTicket();
    Popup* showPopupLoadingBlocker();
    void showTutorialSummonHero();
    std::shared_ptr<DialogListener> showDialogOneButton(const std::string& title, const std::string& content,
                                                        const std::string& button);
    std::shared_ptr<DialogListener> showDialogTwoButton(const std::string& title, const std::string& content,
                                                        const std::string& buttonLeft, const std::string& buttonRight);
    std::shared_ptr<DialogListener> showDialogConfirmAdBooster(const std::string& textContent);

    // The cache, for inspection.
    const std::map<std::string, engine::Handle<engine::SceneObject>>& popupCache() const { return *GOCache; }

protected:
    void onCreate() override;

private:
    static engine::SceneObject& loadPopupTemplate(const std::string& path);
    static engine::Routine createTutorialDelayed(std::string resourceName, float delay,
                                                 engine::Handle<engine::SceneObject> parent, bool hasParent,
                                                 std::function<void(TutorialDirector*)> onStart,
                                                 std::function<void()> onEndedOrSkipped);
    engine::SceneObject* liveCached(const std::string& key) const;

    // The popup cache: key to popup object; entries of destroyed objects stay and count as missing.
    engine::FreshOnCopy<std::map<std::string, engine::Handle<engine::SceneObject>>> GOCache;
};

template <typename T>
T* CanvasGlobal::openPopupInternal(const std::optional<std::string>& customId, engine::SceneObject* root) {
    static_assert(std::is_base_of_v<Popup, T>, "popups derive from Popup");
    if (!root) root = canvasTransform.get();
    const std::string& key = cacheKey<T>(customId);
    T* popup = nullptr;
    if (engine::SceneObject* cached = liveCached(key)) popup = cached->getComponent<T>();
    if (!popup) {
        const std::string path = popupPath<T>(customId);
        engine::SceneObject& original = loadPopupTemplate(path);
        if (!original.getComponent<T>())
            throw PopupTemplateError("popup template '" + path + "' has no " + TypeName::simple<T>());
        engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(original, root);
        popup = copy->getComponent<T>();
        if (!popup->preventCaching) (*GOCache)[key] = copy;
    }
    engine::SceneObject* object = popup->owner();
    if (object->parent() != root) object->setParent(root, true);
    object->setActive(true);
    popup->Open();
    return popup;
}

template <typename T>
bool CanvasGlobal::isAlreadyShown(const std::optional<std::string>& customId) const {
    engine::SceneObject* cached = liveCached(cacheKey<T>(customId));
    return cached && cached->activeInHierarchy();
}

}  // namespace Quorin
