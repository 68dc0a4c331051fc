/*
 * Raises event records through their static trigger calls and checks what registered listeners
 * receive. Heard<T> listens on EventBus for one record type while it is in scope and stores a copy
 * per dispatch, so a test triggers first and reads the records afterwards. The cases cover a
 * payload replaced by a later trigger, a trigger raised inside a dispatch, a package type taken
 * from the pending purchase, and a handle that outlives its enemy.
 */
#include "Framework/Utility/EventRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Ad/PurchaseManager.h"
#include "AssetData/Vocabulary/BattlePhase.h"
#include "Game/Bastovar/Enemy.h"
#include "AssetData/Vocabulary/EnemyRank.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

// Keeps every copy it hears; optionally runs an action on each.
template <typename T>
struct Heard : EventListener<T> {
    // Registration lasts exactly as long as the object, so a listener must be declared before the
    // trigger it is meant to hear. The bus holds a raw pointer, which the destructor has to take
    // back.
    Heard() { EventBus::AddListener<T>(this); }
    ~Heard() override { EventBus::RemoveListener<T>(this); }
    // The copy is stored before the action runs, so a trigger raised by the action cannot change
    // what this listener has already recorded for the outer event.
    void OnEvent(T e) override {
        records.push_back(e);
        if (action) action(e);
    }
    std::vector<T> records;
    std::function<void(const T&)> action;
};

class EventRecordsTest : public engine::test::EngineTest {};

TEST_F(EventRecordsTest, TriggerDeliversTheNewPayloadToEveryListener) {
    Heard<AdActionEvent> first, second;
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::AppOpen);
    for (const auto* h : {&first, &second}) {
        ASSERT_EQ(h->records.size(), 2u);
        EXPECT_EQ(h->records[1].adAction, AdActionEvent::AdAction::Hide);
        EXPECT_EQ(h->records[1].adFormat, AdFormat::AppOpen);
    }

    Heard<OnEnemySpawnedEvent> spawned;
    OnEnemySpawnedEvent::trigger({1, 2, 3}, EnemyRank::Boss);
    ASSERT_EQ(spawned.records.size(), 1u);
    EXPECT_EQ(spawned.records[0].position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(spawned.records[0].grade, EnemyRank::Boss);
}

// A listener that triggers the same record again with another payload rewrites the cached record;
// the listeners after it in the outer dispatch must still see the outer payload.
TEST_F(EventRecordsTest, ANestedTriggerDoesNotLeakIntoTheOuterDispatch) {
    Heard<OnEnemySpawnedEvent> first, second;
    first.action = [](const OnEnemySpawnedEvent& e) {
        // The grade check ends the recursion: the nested event is Normal, so hearing it does not
        // trigger a third one. The second listener therefore hears Normal, then Boss.
        if (e.grade == EnemyRank::Boss) OnEnemySpawnedEvent::trigger({9, 9, 9}, EnemyRank::Normal);
    };
    OnEnemySpawnedEvent::trigger({1, 1, 1}, EnemyRank::Boss);
    ASSERT_EQ(second.records.size(), 2u);
    EXPECT_EQ(second.records[0].grade, EnemyRank::Normal);  // the nested raise finishes first
    EXPECT_EQ(second.records[1].grade, EnemyRank::Boss);
    EXPECT_EQ(second.records[1].position, (engine::Vector3{1, 1, 1}));
}

TEST_F(EventRecordsTest, PurchaseSuccessCarriesThePendingPurchasesPackageType) {
    // Stored preferences are wiped before and after, so no entry left by another test can act as a
    // pending purchase here, and none is left behind.
    engine::PrefStore::deleteAll();
    Heard<PurchaseSuccessEvent> heard;
    PurchaseSuccessEvent::trigger();  // nothing pending
    PurchaseManager::cachePurchasingGood(PackagePurchaseRecord(PackageType::EternalTower, 7, 0));
    PurchaseSuccessEvent::trigger();
    ASSERT_EQ(heard.records.size(), 2u);
    EXPECT_EQ(heard.records[0].packageType, PackageType::None);
    EXPECT_EQ(heard.records[1].packageType, PackageType::EternalTower);
    engine::PrefStore::deleteAll();
}

// A listener that keeps the record past the enemy's removal reads none, not a dangling object.
TEST_F(EventRecordsTest, TheDeadEnemyReadsAsNoneOnceItIsRemoved) {
    Heard<OnEnemyDie> heard;
    auto obj = engine::SceneObject::create("enemy");
    auto* enemy = obj->addComponent<Enemy>();
    OnEnemyDie::trigger(enemy);
    ASSERT_EQ(heard.records.size(), 1u);
    EXPECT_EQ(heard.records[0].enemy.get(), enemy);
    // The object goes away during the following step, not inside this call. The copied record is
    // not touched; its enemy handle simply starts to read as none.
    engine::SceneObject::destroy(obj.get());
    step();
    EXPECT_FALSE(heard.records[0].enemy);
    EXPECT_EQ(heard.records[0].enemy.get(), nullptr);
}

TEST_F(EventRecordsTest, PayloadFreeTriggersRaiseTheirType) {
    Heard<CheckNotificationEvent> check;
    Heard<OnIngameCoinUpdatedEvent> coin;
    Heard<OnIngameGoldUpdated> gold;
    Heard<OnEnemyCountUpdatedEvent> count;
    CheckNotificationEvent::trigger();
    OnIngameCoinUpdatedEvent::trigger();
    OnIngameGoldUpdated::trigger();
    OnEnemyCountUpdatedEvent::trigger();
    EXPECT_EQ(check.records.size(), 1u);
    EXPECT_EQ(coin.records.size(), 1u);
    EXPECT_EQ(gold.records.size(), 1u);
    EXPECT_EQ(count.records.size(), 1u);
}

}  // namespace
}  // namespace Quorin
