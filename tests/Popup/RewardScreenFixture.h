#pragma once

#include <memory>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Engine/UiHitTest.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {

// The quest, event and daily reward screens over the popup hub, on a fixed local clock (Wednesday
// 2024-03-13, noon) that the tests move by hand, and a temporary store. The 25 quests pay
// diamonds: a daily quest takes one step (stepLimit 2) except the second battle, which takes
// three (stepLimit 4); a weekly quest takes the number its name ends with.
class RewardScreenTest : public WorldPopupTest {
protected:
    void SetUp() override {
        WorldPopupTest::SetUp();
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
            quest->timedInfo.stepLimit = daily ? 2 : trailingNumber(entry.name) + 1;
            if (entry.value == TimedRewardId::QdPlayStage2) quest->timedInfo.stepLimit = 4;
            quest->packageItem = PackageItem(RewardType::Diamond, 10 + number, 0);
            registry.listQuestAsset.push_back(quest);
        }
        TimedRewardManager::lateInit();
    }
    void TearDown() override {
        registry.listQuestAsset.clear();
        TimedRewardManager::lateInit();
        engine::Clock::useSystemTime();
        WorldPopupTest::TearDown();
    }

    static std::int32_t trailingNumber(std::string_view name) {
        std::size_t i = name.size();
        while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
        return std::stoi(std::string(name.substr(i)));
    }
    static std::int32_t available(TimedRewardId id) {
        return TimedRewardManager::getRewardSnapshot(id, false).availableCount;
    }
    // Both clocks: the device's and the game's, a second at a time.
    void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            engine::Clock::advance(1);
            stepSeconds(1);
        }
    }
    static void tap(const engine::SceneObject& o) { engine::Input::click(engine::uiWorldRect(o).center()); }

    PersistenceAsset registry;
};

}  // namespace Quorin::test
