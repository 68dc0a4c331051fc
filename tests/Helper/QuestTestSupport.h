#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {

// The 25 quests (ids 31 to 55) as records of a registry, on a fixed clock (Wednesday 2024-03-13,
// noon). Each is a fixed-hour quest, daily or weekly by its name; a weekly quest takes the number
// its name ends with. Holds no state, so any fixture can take it beside its own base.
class QuestTableSupport {
protected:
    struct QuestRules {
        std::int32_t dailyStepLimit = 0;
        std::map<TimedRewardId, std::int32_t> stepLimitOf;  // the quests that differ from the rest
        std::function<PackageItem(TimedRewardId)> reward;
    };

    static void startQuestTable(PersistenceAsset& registry, const QuestRules& rules) {
        engine::Clock::set(*engine::DateTime::make(2024, 3, 13, 12));
        for (const auto& entry : enumEntries<TimedRewardId>()) {
            const std::int32_t number = toNumber(entry.value);
            if (number < 31 || number > 55) continue;
            auto quest = std::make_shared<QuestAsset>();
            quest->title = std::string(entry.name);
            quest->timedInfo.rewardId = entry.value;
            quest->timedInfo.timedStyle = TimedStyle::FixedHour;
            const bool daily = entry.name.starts_with("Qd");
            quest->timedInfo.timedCycle = daily ? TimedCycle::Daily : TimedCycle::Weekly;
            quest->timedInfo.stepLimit = daily ? rules.dailyStepLimit : trailingNumber(entry.name) + 1;
            if (const auto it = rules.stepLimitOf.find(entry.value); it != rules.stepLimitOf.end()) {
                quest->timedInfo.stepLimit = it->second;
            }
            quest->packageItem = rules.reward(entry.value);
            registry.listQuestAsset.push_back(quest);
        }
        TimedRewardManager::lateInit();
    }
    // Back to the built-in rules and the system clock for the tests that follow.
    static void stopQuestTable(PersistenceAsset& registry) {
        registry.listQuestAsset.clear();
        TimedRewardManager::lateInit();
        engine::Clock::useSystemTime();
    }

    static std::int32_t trailingNumber(std::string_view name) {
        std::size_t i = name.size();
        while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
        return std::stoi(std::string(name.substr(i)));
    }
    static std::int32_t available(TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false).availableCount; }
};

// The quest table on a temporary store. Daily quests take 3 steps (the login 1, the black market
// 2); every quest pays 100 gold.
class QuestTest : public engine::test::EngineTest, protected QuestTableSupport {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        startQuestTable(registry, {.dailyStepLimit = 4,
                                   .stepLimitOf = {{TimedRewardId::QdLogin, 2}, {TimedRewardId::QdBlackMarket1, 3}},
                                   .reward = [](TimedRewardId) { return PackageItem(RewardType::Gold, 100, 0); }});
    }
    void TearDown() override {
        stopQuestTable(registry);
        EngineTest::TearDown();
    }

    std::map<TimedRewardId, std::int32_t> allAvailable() const {
        std::map<TimedRewardId, std::int32_t> out;
        for (const auto& quest : registry.listQuestAsset) out[quest->timedInfo.rewardId] = available(quest->timedInfo.rewardId);
        return out;
    }
    void restart() { store.reopen(); }
    std::map<std::string, std::string> committed() const { return committedEntries(store.file()); }

    TempPrefStore store;
    PersistenceAsset registry;
};

}  // namespace Quorin::test
