/*
 * Checks that a hero model loads its preview by number, swaps idle for an attack on a tap, and
 * that a particle set takes the game speed when its object is activated. The fixture registers a
 * template whose path ends in 7, the number the first test loads. Template registrations and the
 * time scale are static state shared between tests, so TearDown puts both back.
 */
#include "Game/Bastovar/IngameHeroModel.h"

#include <gtest/gtest.h>

#include "Engine/ParticleEffect.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TemplateStore.h"
#include "Game/PrefabCatalog.h"
#include "Game/Bastovar/TimedParticle.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;

class IngameHeroModelTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TemplateStore::registerTemplate(kHeroPath, [](SceneObject& root) {
            auto* skeleton = root.addComponent<engine::SkeletonAnimation>();
            skeleton->defineAnimation("idle", 1);
            skeleton->defineAnimation("attack", 0.5f);
            auto* preview = root.addComponent<HeroSkeletalPreview>();
            preview->animIdle = "idle";
            preview->listAnimAttack = {"attack"};
            preview->listSkeleton = {skeleton};
        });
    }
    void TearDown() override {
        engine::TemplateStore::unregister(kHeroPath);
        GameSession::setTimeScale(1);
        EngineTest::TearDown();
    }
    static constexpr const char* kHeroPath = "HeroPreviews/7";
};

TEST_F(IngameHeroModelTest, TheHeroIdlesAndATapPlaysAnAttackThenIdleAgain) {
    auto* model = SceneObject::create("Hero")->addComponent<IngameHeroModel>();
    model->loadModel(7);
    HeroSkeletalPreview* hero = model->heroSkeletal();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->owner()->parent(), model->owner());
    engine::SkeletonAnimation* skeleton = hero->listSkeleton.front().get();
    EXPECT_EQ(skeleton->current(0)->name(), "idle");
    model->onPointerClick({});
    EXPECT_EQ(skeleton->current(0)->name(), "attack");
    EXPECT_FALSE(skeleton->current(0)->loop);
    EXPECT_EQ(skeleton->queuedCount(0), 1u);
    // The cast drops any part frame, but 0.6 s still runs past the 0.5 s attack, so the queued
    // idle has taken over.
    step(static_cast<int>(0.6 / engine::test::kFrame));
    EXPECT_EQ(skeleton->current(0)->name(), "idle");
    EXPECT_TRUE(skeleton->current(0)->loop);
    model->loadModel(99);
    EXPECT_EQ(model->heroSkeletal(), nullptr) << "no template: no model";
}

TEST_F(IngameHeroModelTest, ParticlesTakeTheGameSpeedWhenShown) {
    SceneObject* o = SceneObject::create("Fx").get();
    // Switched off before the components go in, so the later activation happens with the particle
    // list filled and the speed set.
    o->setActive(false);
    auto* particle = o->addComponent<engine::ParticleEffect>();
    auto* timed = o->addComponent<TimedParticle>();
    timed->listParticle = {particle};
    GameSession::setTimeScale(2);
    o->setActive(true);
    EXPECT_EQ(particle->simulationSpeed, 2);
    o->setActive(false);
    // Changed while the object is off: the second activation must read the speed afresh rather
    // than keep the 2 from the first.
    GameSession::setTimeScale(1.5f);
    o->setActive(true);
    EXPECT_EQ(particle->simulationSpeed, 1.5f);
    EXPECT_EQ(timed->appliedTimeScale(), 1.5f);
}

}  // namespace
}  // namespace Quorin
