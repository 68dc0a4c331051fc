#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/Vector.h"
#include "Framework/Ad/AdFormat.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/EventBus.h"

// The event records: one small value type per kind of change, the key under which listeners
// subscribe. A record without payload says everything by its type; a listener re-reads the state
// it shows. Records that carry a scene object hold a Handle, which reads as none once the object
// is gone; content records are held by pointer into the registry, which lives for the whole run.
//
// A record with `trigger` keeps one cached record of its own: trigger writes its arguments into
// it and raises a copy, so raising through trigger allocates nothing.
namespace Quorin {

struct HeroAsset;
struct RelicAsset;
struct WaveBonusAsset;
// The battle's, above this layer: records carry them without knowing them.
class Enemy;
enum class BattlePhase : std::int32_t;
enum class EnemyRank : std::int32_t;

enum class TutorialAction : std::int32_t { Open = 0, Close = 1 };
enum class SpellUpdateType : std::int32_t { AddNew = 0, Upgrade = 1, Remove = 2 };
enum class LobbyHudKind : std::int32_t { Shop = 0, Hero = 1, Battle = 2, Research = 3, Relic = 4 };

// ---- Purchases and ads

// Raised by the purchase bridge once for each paid order of a known product, inside the store
// commit that grants it.
struct PurchaseSuccessEvent {
    PackageType packageType = PackageType::None;
    std::int32_t itemId = 0;  // what the purchase unlocks (the tower pack's tower), else 0
    // Takes the pending purchase's record (PurchaseManager::getCachedPurchasingGood).
    static void trigger();
    static void trigger(PackageType packageType, std::int32_t itemId);
    static PurchaseSuccessEvent cachedRecord;
};

struct PurchaseFailedEvent {
    std::string pid;  // the store product id
    PurchaseFailedEvent() = default;
    explicit PurchaseFailedEvent(std::string pid) : pid(std::move(pid)) {}
};

struct SubscriptionChangedEvent {
    std::string pid;  // the store product id
    SubscriptionChangedEvent() = default;
    explicit SubscriptionChangedEvent(std::string pid) : pid(std::move(pid)) {}
};

// Show when an ad starts, Hide when it has ended.
struct AdActionEvent {
    enum class AdAction : std::int32_t { Show = 0, Hide = 1 };
    AdAction adAction = AdAction::Show;
    AdFormat adFormat = AdFormat::Interstitial;
    bool rewardPaid = false;  // a Hide of a rewarded ad whose reward was paid
    static void trigger(AdAction adAction, AdFormat adFormat, bool rewardPaid = false);
    static AdActionEvent cachedRecord;
};

struct IapItemLoadedEvent {};
// Kept for the purchase bridge; not raised through the bus.
struct OnIapSdkInitialziedEvent {};

// ---- Screen, sound and tutorial

struct ScreenOrientationChangedEvent {
    Orientation screenOrientation = Orientation::Portrait;
    ScreenOrientationChangedEvent() = default;
    explicit ScreenOrientationChangedEvent(Orientation screenOrientation) : screenOrientation(screenOrientation) {}
};

struct UpdateSoundFxVolumeEvent {};
struct UpdateMusicVolumeEvent {};

struct IngameTutorialEvent {
    TutorialAction action = TutorialAction::Open;
    IngameTutorialEvent() = default;
    explicit IngameTutorialEvent(TutorialAction action) : action(action) {}
};

// ---- Battle

struct OnEnemySpawnedEvent {
    engine::Vector3 position;
    EnemyRank grade{};  // Normal
    static void trigger(engine::Vector3 position, EnemyRank grade);
    static OnEnemySpawnedEvent cachedRecord;
};

struct OnEnemyDie {
    engine::Handle<Enemy> enemy;  // the enemy that died
    static void trigger(engine::Handle<Enemy> enemy);
    static OnEnemyDie cachedRecord;
};

struct OnEnemyCountUpdatedEvent {
    static void trigger();
    static OnEnemyCountUpdatedEvent cachedRecord;
};

struct OnKilledEliteEnemyEvent {};

struct OnIngameCoinUpdatedEvent {
    static void trigger();
    static OnIngameCoinUpdatedEvent cachedRecord;
};

struct OnIngameGoldUpdated {
    static void trigger();
    static OnIngameGoldUpdated cachedRecord;
};

struct OnIngameFateCardUpdatedEvent {};

// Raised with the fate card or curse that was added.
struct OnBonusAssetAddedEvent {
    const WaveBonusAsset* asset = nullptr;
    static void trigger(const WaveBonusAsset* asset);
    static OnBonusAssetAddedEvent cachedRecord;
};

struct OnEquipmentAddedEvent {};

// A training upgrade (not tied to one spell) carries Upgrade with spellId None.
struct OnSpellUpdatedEvent {
    SpellUpdateType updatedType = SpellUpdateType::AddNew;
    SpellId spellId = SpellId::None;
};

struct OnGameInitializedEvent {};
struct OnNewRoundStart {};

struct OnGameplayPauseEvent {
    bool isPause = false;
};

struct OnGamePhaseChangedEvent {
    BattlePhase phase{};  // None
    OnGamePhaseChangedEvent() = default;
    explicit OnGamePhaseChangedEvent(BattlePhase phase) : phase(phase) {}
};

struct OnTimeScaleChangedEvent {};
struct OnPlayerHeartUpdatedEvent {};

// ---- Lobby, progress and rewards

struct StaminaUpdatedEvent {};

struct CheckNotificationEvent {
    static void trigger();
    static CheckNotificationEvent cachedRecord;
};

struct OnQuestClaimed {};
struct OnQuestStepCounted {};
struct OnProductPackageRewarded {};

struct UpdateLobbyHudEvent {
    LobbyHudKind lobbyHud = LobbyHudKind::Shop;
};

struct OnHeroDataChanged {
    const HeroAsset* heroAsset = nullptr;
};

struct OnRelicDataChanged {
    const RelicAsset* relicAsset = nullptr;
};

struct OnSelectingItemChanged {};
struct OnFormationIdChangedEvent {};
struct OnSelectCharacterEvent {};
struct OnTowerChangedEvent {};
struct OnSoulRitualItemPurchased {};
struct OnUserDataUpdated {};

// Kept for the lobby's page view; not raised through the bus.
struct PageViewChangedEvent {
    int pageIndex = 0;
};

}  // namespace Quorin
