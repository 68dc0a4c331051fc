#pragma once

#include <gtest/gtest.h>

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

// The 25 quests as records of a registry, on a fixed clock (Wednesday 2024-03-13, noon) and a
// temporary store. Daily quests take 3 steps (the login 1, the black market 2); a weekly quest
// takes the number its name ends with.
class QuestTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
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
            quest->timedInfo.stepLimit = daily ? 4 : trailingNumber(entry.name) + 1;
            if (entry.value == TimedRewardId::QdLogin) quest->timedInfo.stepLimit = 2;
            if (entry.value == TimedRewardId::QdBlackMarket1) quest->timedInfo.stepLimit = 3;
            quest->packageItem = PackageItem(RewardType::Gold, 100, 0);
            registry.listQuestAsset.push_back(quest);
        }
        TimedRewardManager::lateInit();
    }
    void TearDown() override {
        // Back to the built-in rules for the tests that follow.
        registry.listQuestAsset.clear();
        TimedRewardManager::lateInit();
        engine::Clock::useSystemTime();
        EngineTest::TearDown();
    }

    static std::int32_t trailingNumber(std::string_view name) {
        std::size_t i = name.size();
        while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
        return std::stoi(std::string(name.substr(i)));
    }
    static std::int32_t available(TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false).availableCount; }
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
