#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/ContentFiles.h"
#include "Engine/SceneObject.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {

// The popup hub with the project's content pack loaded and stage 1 chosen, for tests that build
// the real battle scene; each test registers the battle's templates once its own state is set.
class ContentBattleTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
        std::vector<engine::JsonError> errors;
        ASSERT_TRUE(registry.load(errors));
        GameSession::setStageId(1, StageProgress::getStageInfo(0).mapId);
    }
    void TearDown() override {
        engine::ContentFiles::setRoot("");
        GameSession::setStageId(0, 0);
        HubTest::TearDown();
    }

    PersistenceAsset registry;
    engine::SceneObject* battle = nullptr;
};

}  // namespace Quorin::test
