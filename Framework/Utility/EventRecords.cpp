/*
 * Raises game events through one static record per type: a trigger overwrites the record's fields
 * and hands it to the bus. The bus takes its own copy, so a listener that triggers the same type
 * again changes the shared record but not what later listeners receive. Like the bus, the records
 * are for the main thread only.
 */
#include "Framework/Utility/EventRecords.h"

#include "Framework/Ad/PurchaseManager.h"

namespace Quorin {

PurchaseSuccessEvent PurchaseSuccessEvent::cachedRecord{};
AdActionEvent AdActionEvent::cachedRecord{};
OnEnemySpawnedEvent OnEnemySpawnedEvent::cachedRecord{};
OnEnemyDie OnEnemyDie::cachedRecord{};
OnEnemyCountUpdatedEvent OnEnemyCountUpdatedEvent::cachedRecord{};
OnIngameCoinUpdatedEvent OnIngameCoinUpdatedEvent::cachedRecord{};
OnIngameGoldUpdated OnIngameGoldUpdated::cachedRecord{};
OnBonusAssetAddedEvent OnBonusAssetAddedEvent::cachedRecord{};
CheckNotificationEvent CheckNotificationEvent::cachedRecord{};

void PurchaseSuccessEvent::trigger() {
    // Takes whatever purchase PurchaseManager holds at the moment of the call.
    const PackagePurchaseRecord record = PurchaseManager::getCachedPurchasingGood();
    trigger(record.packageType, record.itemId);
}

void PurchaseSuccessEvent::trigger(PackageType packageType, std::int32_t itemId) {
    cachedRecord.packageType = packageType;
    cachedRecord.itemId = itemId;
    EventBus::TriggerEvent(cachedRecord);
}

void AdActionEvent::trigger(AdAction adAction, AdFormat adFormat, bool rewardPaid) {
    // The shared record keeps its last values, so every field is set anew before raising.
    cachedRecord.adAction = adAction;
    cachedRecord.adFormat = adFormat;
    cachedRecord.rewardPaid = rewardPaid;
    EventBus::TriggerEvent(cachedRecord);
}

void OnEnemySpawnedEvent::trigger(engine::Vector3 position, EnemyRank grade) {
    cachedRecord.position = position;
    cachedRecord.grade = grade;
    EventBus::TriggerEvent(cachedRecord);
}

void OnEnemyDie::trigger(engine::Handle<Enemy> enemy) {
    cachedRecord.enemy = enemy;
    EventBus::TriggerEvent(cachedRecord);
}

// These four write no field; the raise itself is the message.
void OnEnemyCountUpdatedEvent::trigger() { EventBus::TriggerEvent(cachedRecord); }
void OnIngameCoinUpdatedEvent::trigger() { EventBus::TriggerEvent(cachedRecord); }
void OnIngameGoldUpdated::trigger() { EventBus::TriggerEvent(cachedRecord); }
void CheckNotificationEvent::trigger() { EventBus::TriggerEvent(cachedRecord); }

void OnBonusAssetAddedEvent::trigger(const WaveBonusAsset* asset) {
    // Only the pointer is stored, and it stays in the record after the dispatch until the next
    // trigger.
    cachedRecord.asset = asset;
    EventBus::TriggerEvent(cachedRecord);
}

}  // namespace Quorin
