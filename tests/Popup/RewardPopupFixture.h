#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/ContentFiles.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {

// The reward screens on a temporary store with the project's content pack, the hero and relic
// stores started, and the timed counters' rules in place.
using engine::SceneObject;

class RewardPopupTest : public WorldPopupTest {
protected:
    void SetUp() override {
        WorldPopupTest::SetUp();
        engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
        std::vector<engine::JsonError> errors;
        ASSERT_TRUE(registry.load(errors));
        startRewardStores();
    }
    void TearDown() override {
        relics.reset();
        heroes.reset();
        engine::ContentFiles::setRoot("");
        WorldPopupTest::TearDown();
    }
    void startRewardStores() {
        heroes = std::make_unique<HeroManager>();
        heroes->init();
        relics = std::make_unique<RelicManager>();
        relics->init();
        relics->lateInit();
        TimedRewardManager::lateInit();
    }

    PersistenceAsset registry;
    std::unique_ptr<HeroManager> heroes;
    std::unique_ptr<RelicManager> relics;
};

}  // namespace Quorin::test
