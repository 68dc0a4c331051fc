#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AssetData/EnemyAsset.h"
#include "AssetData/SpellAsset.h"
#include "Engine/Log.h"
#include "Engine/Physics2D.h"
#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Engine/TemplateStore.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyTemplates.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellTemplates.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin::test {

// The spell test bench: a player at the origin with attack 1, a looped road (a 10 × 10 square
// around the origin, its start at (-5, -5)), the battle clock stepped by hand, enemies that stand
// where they are put and count hits by their hit points (every hit takes 1), and a seeded battle
// random source.
class SpellTestBench : public engine::test::EngineTest {
protected:
    static constexpr float kStep = 0.1f;
    static constexpr std::int64_t kEnemyHp = 1000000;

    void SetUp() override {
        EngineTest::SetUp();
        now = 0;
        step = 0;
        logging_ = engine::Log::enabled();
        engine::Log::setEnabled(false);
        GameSession::setTimeScale(1);
        EnemyAsset enemy;
        enemy.id = 1;
        enemy.size = 0.3f;
        EnemyTemplates::registerOne(enemy);
        director = engine::SceneObject::create("Battle")->addComponent<GcBastovar>();
        director->setEnabled(false);  // no opening and no clock of its own
        GameSession::setTimeGetter([this] { return now; }, [this] { return step; });
        BattleRandom::begin(7);

        auto road = engine::SceneObject::create("Road")->addComponent<engine::SplinePath>();
        road->setPoints({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}});
        road->setClosed(true);
        engine::SceneObject* playerObject = engine::SceneObject::create("Player").get();
        player = playerObject->addComponent<Player>();
        player->shootingPoint = engine::SceneObject::create("ShootingPoint", playerObject);
        player->splineComputer = road;
        player->measureRoad();
        player->waveBonusBuff().heroAttack().updateValue(1);
        player->updateAttackPower();
    }
    void TearDown() override {
        SpellTemplates::unregisterAll();
        engine::TemplateStore::unregister(EnemyTemplates::pathOf(1));
        GameSession::setTimeGetter({}, {});
        EngineTest::TearDown();
        engine::Log::setEnabled(logging_);
    }

    // A spell whose six levels share one stat record, changed per level by `perLevel`.
    static std::shared_ptr<SpellAsset> spell(SpellId id, const SpellStat& stat, float value1 = 0) {
        auto asset = std::make_shared<SpellAsset>();
        asset->spellId = id;
        asset->spellGroup = SpellRoster::find(id)->group;
        asset->spellClass = SpellClass::Magic;
        asset->listUpgradeAsset.resize(6);
        for (auto& u : asset->listUpgradeAsset) {
            u.spellStat = stat;
            u.value1 = value1;
        }
        return asset;
    }
    static SpellStat stat(float count, float interval = 0, float cooldown = 10, int penetration = 0) {
        SpellStat s;
        s.damage = 1;
        s.cooldown = cooldown;
        s.duration = 5;
        s.projectileSpeed = 2;
        s.projectileCount = count;
        s.projectileInterval = interval;
        s.penetration = penetration;
        s.range = 1;
        return s;
    }

    // A director from the spell's template, under the battle, set up at `level`.
    SpellDirector* learn(std::shared_ptr<SpellAsset> asset, int level = 1, SpellTemplateAsset tmpl = {}) {
        tmpl.spellId = asset->spellId;
        SpellTemplates::registerOne(tmpl);
        auto prefab = engine::TemplateStore::load(SpellTemplates::pathOfDirector(asset->spellId));
        auto* d = engine::SceneObject::instantiate(*prefab, director->owner())->getComponent<SpellDirector>();
        player->mapSpellDirector[asset->spellId] = d;
        d->setData(player, std::move(asset), level);
        return d;
    }

    // Applies the training of `id` to the group of `spellId`, with value1..3 as x, y, z.
    void train(std::int32_t id, SpellId spellId, float x = 0, float y = 0, float z = 0) {
        SpellUpgradeAsset training;
        training.id = id;
        training.value1 = x;
        training.value2 = y;
        training.value3 = z;
        training.affectedGroup = SpellRoster::find(spellId)->group;
        player->spellTrainingBuff().applyTraining(training);
    }

    // A listed enemy standing at `at`.
    Enemy* enemyAt(engine::Vector3 at) {
        Enemy* e = player->spawnEnemy(EnemySpawnStat{EnemyRank::Normal, 1, kEnemyHp});
        e->setPaused(true);
        e->owner()->setPosition(at);
        e->owner()->setLocalScale({1, 1, 1});  // the spawn tween would start it at 0; no engine frames run here
        return e;
    }
    static std::int64_t hits(const Enemy* e) { return kEnemyHp - e->hp(); }

    // One battle step: the trigger step at the positions of now, then the clock and every
    // subscriber of the battle step.
    void battleStep(float seconds = kStep) {
        engine::Physics2D::step();
        step = seconds;
        now += seconds;
        director->onGameFrame().invoke();
    }
    void battleSteps(int n) {
        for (int i = 0; i < n; ++i) battleStep();
    }
    // The shots of a pool that are out now.
    static std::vector<ProjectileModel*> activeShots(const ObjectPooler* pool) {
        std::vector<ProjectileModel*> out;
        for (const auto& o : pool->pool)
            if (o && o->activeSelf()) out.push_back(o->getComponent<ProjectileModel>());
        return out;
    }

    float now = 0;
    float step = 0;
    GcBastovar* director = nullptr;
    Player* player = nullptr;
    bool logging_ = true;
};

}  // namespace Quorin::test
