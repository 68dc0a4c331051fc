#pragma once

#include <memory>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Engine/UiHitTest.h"
#include "tests/Helper/QuestTestSupport.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {

// The quest, event and daily reward screens over the popup hub, on the quest table's clock that
// the tests move by hand, and a temporary store. A daily quest takes one step (stepLimit 2) except
// the second battle, which takes three (stepLimit 4); quest n pays 10 + n diamonds.
class RewardScreenTest : public WorldPopupTest, protected QuestTableSupport {
protected:
    void SetUp() override {
        WorldPopupTest::SetUp();
        startQuestTable(registry, {.dailyStepLimit = 2,
                                   .stepLimitOf = {{TimedRewardId::QdPlayStage2, 4}},
                                   .reward = [](TimedRewardId id) { return PackageItem(RewardType::Diamond, 10 + toNumber(id), 0); }});
    }
    void TearDown() override {
        stopQuestTable(registry);
        WorldPopupTest::TearDown();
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
