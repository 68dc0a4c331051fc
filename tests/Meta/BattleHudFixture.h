#pragma once

#include <memory>
#include <vector>

#include "AssetData/StageAsset.h"
#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Engine/TemplateStore.h"
#include "Game/Bastovar/EnemyTemplates.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Helper/GameSession.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {

// The popup hub, a director with its stage and the scene's main player on a closed road, and
// enemy templates for the normal enemy 1 and every elite and boss id. Widgets are added by each
// test; the clock is stepped by hand (kFrame a frame).
class BattleHudTest : public HubTest {
protected:
    static std::vector<int> enemyIds() {
        std::vector<int> ids{1};
        for (int id = 101; id <= 108; ++id) ids.push_back(id);
        for (int id = 1001; id <= 1006; ++id) ids.push_back(id);
        return ids;
    }

    void SetUp() override {
        HubTest::SetUp();
        GameSession::setStageId(0, 0);
        GameSession::setTimeScale(1);
        for (int id : enemyIds()) {
            EnemyAsset asset;
            asset.id = id;
            EnemyTemplates::registerOne(asset);
        }
        stage->totalRounds = 10;
        stage->bossRoundId = 10;
        stage->roundDuration = 4;
        stage->monsterPerRound = 1;
        stage->bossDuration = 60;
        stage->enemyLimit = 100;
        stage->listAvailableEnemyId = {1};
        stage->firstRoundMonsterHp = 100;
        stage->lastRoundMonsterHp = 400;
    }
    void TearDown() override {
        for (int id : enemyIds()) engine::TemplateStore::unregister(EnemyTemplates::pathOf(id));
        GameSession::setTimeScale(1);
        GameSession::setStageId(0, 0);
        HubTest::TearDown();
    }

    // The director and player, made inactive so that `widgets` can add what the test needs before
    // anything is created.
    template <typename Widgets>
    void makeBattle(Widgets widgets) {
        battle = SceneObject::create("Battle").get();
        battle->setActive(false);
        SceneObject* road = SceneObject::create("Road", battle).get();
        auto* path = road->addComponent<engine::SplinePath>();
        path->setPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
        path->setClosed(true);
        player = SceneObject::create("Player", battle)->addComponent<PlayerMain>();
        player->splineComputer = path;
        director = battle->addComponent<GcBastovar>();
        director->player = player;
        director->setStageAsset(stage);
        widgets(*battle);
        battle->setActive(true);
        director->setStageAsset(stage);
    }
    void makeBattle() {
        makeBattle([](SceneObject&) {});
    }
    static void stepSeconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }
    // Steps until the battle clock passes `time`.
    void stepUntilBattleTime(float time) {
        for (int i = 0; i < 100000 && director->time() <= time; ++i) step();
    }
    // Steps until round `roundId` has started.
    void stepUntilRound(int roundId) {
        for (int i = 0; i < 100000 && director->roundId() < roundId; ++i) step();
    }

    std::shared_ptr<StageAsset> stage = std::make_shared<StageAsset>();
    SceneObject* battle = nullptr;
    PlayerMain* player = nullptr;
    GcBastovar* director = nullptr;
};

}  // namespace Quorin::test
