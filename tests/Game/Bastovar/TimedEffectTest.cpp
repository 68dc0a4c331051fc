#include "Game/Bastovar/TimedEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/SceneObject.h"
#include "Game/Bastovar/EffectType.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

// The battle clock, stepped by hand through GameSession's getters.
class TimedEffectTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSession::setTimeGetter([this] { return now; }, [this] { return stepLength; });
    }
    void TearDown() override {
        GameSession::setTimeGetter({}, {});
        EngineTest::TearDown();
    }
    // Moves the clock to `to` and steps the set once, as a battle frame would.
    void stepTo(float to) {
        stepLength = to - now;
        now = to;
        effects.onGameFrame();
    }

    float now = 0;
    float stepLength = 0;
    std::vector<std::pair<EffectType, bool>> told;
    TimedEffect<EffectType> effects{[this](EffectType t) { told.emplace_back(t, effects.isEffectActivating(t)); }};
};

struct Apply {
    float at;
    float value;
    float duration;
};

struct StackingCase {
    const char* name;
    std::vector<Apply> applies;
    float readAt;
    float value;  // value read at readAt
};

TEST_F(TimedEffectTest, ValidatedLongerStacking) {
    const std::vector<StackingCase> cases{
        // A second stun that would end earlier is refused; the first runs on.
        {"shorter refused", {{10, 1, 1}, {10.2f, 1, 0.5f}}, 10.9f, 1},
        {"shorter refused, first still ends", {{10, 1, 1}, {10.2f, 1, 0.5f}}, 11.01f, 0},
        // A slow that ends later replaces the value until its own end.
        {"later replaces", {{10, 0.3f, 2}, {11, 0.5f, 3}}, 13.9f, 0.5f},
        {"later ends at its own end", {{10, 0.3f, 2}, {11, 0.5f, 3}}, 14.01f, 0},
        // The end time alone decides: a weaker slow that ends later wins.
        {"weaker but later replaces", {{10, 0.5f, 2}, {11, 0.2f, 3}}, 12.5f, 0.2f},
        {"equal end refused", {{10, 0.5f, 2}, {11, 0.2f, 1}}, 11.5f, 0.5f},
        {"zero refused", {{10, 0, 2}}, 10.5f, 0},
        {"negative refused", {{10, -0.5f, 2}}, 10.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = 0;
        stepLength = 0;
        effects.resetSkillEffect();
        for (const Apply& a : c.applies) {
            stepTo(a.at);
            effects.applyEffect(EffectType::Slow, a.value, a.duration);
        }
        stepTo(c.readAt);
        EXPECT_FLOAT_EQ(effects.getEffectValue(EffectType::Slow), c.value);
        EXPECT_EQ(effects.isEffectActivating(EffectType::Slow), c.value > 0);
    }
}

TEST_F(TimedEffectTest, StackedValueAddsStrengthAndLayers) {
    effects.applyEffectStackedValue(EffectType::Slow, 0.2f, 5);
    effects.applyEffectStackedValue(EffectType::Slow, 0.3f, 1);  // the end time is replaced, even earlier
    EXPECT_FLOAT_EQ(effects.getEffectValue(EffectType::Slow), 0.5f);
    EXPECT_EQ(effects.getEffectLayerStacked(EffectType::Slow), 2);
    stepTo(1.01f);
    EXPECT_FLOAT_EQ(effects.getEffectValue(EffectType::Slow), 0);
    EXPECT_EQ(effects.getEffectLayerStacked(EffectType::Slow), 1);  // an end lowers the layers by one only
}

TEST_F(TimedEffectTest, OwnerIsToldOnEveryApplyAndAtTheEnd) {
    effects.applyEffect(EffectType::Stun, 0, 1);  // refused, still told, no activation created
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(EffectType::Stun, false));
    EXPECT_EQ(effects.getEffectLayerStacked(EffectType::Stun), 0);

    effects.applyEffect(EffectType::Stun, 1, 1);
    effects.applyEffect(EffectType::Stun, 1, 0.5f);  // refused: told the unchanged state
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[1], std::make_pair(EffectType::Stun, true));
    EXPECT_EQ(told[2], std::make_pair(EffectType::Stun, true));

    stepTo(1);  // the end time itself is still on
    EXPECT_TRUE(effects.isEffectActivating(EffectType::Stun));
    EXPECT_EQ(told.size(), 3u);
    stepTo(1.01f);
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[3], std::make_pair(EffectType::Stun, false));
}

TEST_F(TimedEffectTest, DurationZeroEndsAtTheFirstLaterStep) {
    now = 3;
    effects.applyEffect(EffectType::Freeze, 1, 0);
    EXPECT_TRUE(effects.isEffectActivating(EffectType::Freeze));
    effects.onGameFrame();  // same time: still on
    EXPECT_TRUE(effects.isEffectActivating(EffectType::Freeze));
    stepTo(3.001f);
    EXPECT_FALSE(effects.isEffectActivating(EffectType::Freeze));
}

TEST_F(TimedEffectTest, NothingExpiresWhileNotStepped) {
    effects.applyEffect(EffectType::Stun, 1, 1);
    now = 50;  // the clock moved, but a paused battle steps nobody
    EXPECT_TRUE(effects.isEffectActivating(EffectType::Stun));
    effects.onGameFrame();
    EXPECT_FALSE(effects.isEffectActivating(EffectType::Stun));
}

TEST_F(TimedEffectTest, ResetClearsEverythingAndStartsFresh) {
    effects.applyEffect(EffectType::Slow, 0.5f, 10);
    effects.applyEffect(EffectType::Stun, 1, 10);
    told.clear();
    effects.resetSkillEffect();
    for (const auto& e : enumEntries<EffectType>()) EXPECT_FALSE(effects.isEffectActivating(e.value));
    EXPECT_EQ(told.size(), enumCount<EffectType>());  // every type published as off
    EXPECT_FLOAT_EQ(effects.getEffectValue(EffectType::Slow), 0);
    // A fresh activation: a shorter effect than the one before the reset is taken.
    effects.applyEffect(EffectType::Slow, 0.1f, 1);
    EXPECT_FLOAT_EQ(effects.getEffectValue(EffectType::Slow), 0.1f);
}

// Only the running effects are stepped: one that ended and is applied again ends again, and one
// that an end applies is stepped in that same step when its key comes later, as every key is.
TEST_F(TimedEffectTest, EffectsAppliedAgainOrByAnEndAreStepped) {
    effects.applyEffect(EffectType::Slow, 0.5f, 1);
    stepTo(1.5f);
    EXPECT_FALSE(effects.isEffectActivating(EffectType::Slow));
    effects.applyEffect(EffectType::Slow, 0.5f, 1);
    stepTo(2);
    EXPECT_TRUE(effects.isEffectActivating(EffectType::Slow));
    stepTo(3);
    EXPECT_FALSE(effects.isEffectActivating(EffectType::Slow));

    std::vector<std::pair<EffectType, bool>> heard;
    TimedEffect<EffectType>* chained = nullptr;
    bool knockbackAgain = false;
    TimedEffect<EffectType> set{[&](EffectType t) {
        heard.emplace_back(t, chained->isEffectActivating(t));
        // The knockback's end applies it once more, from its end's step.
        if (t == EffectType::Knockback && knockbackAgain && !chained->isEffectActivating(t)) {
            knockbackAgain = false;
            chained->applyEffect(EffectType::Knockback, 1, 1);
        }
        // The stun's end applies an already expired freeze (a later key) and a slow (an earlier one).
        if (t == EffectType::Stun && !chained->isEffectActivating(t)) {
            chained->applyEffect(EffectType::Freeze, 1, -0.5f);
            chained->applyEffect(EffectType::Slow, 1, -0.5f);
        }
    }};
    chained = &set;
    set.applyEffect(EffectType::Stun, 1, 1);
    heard.clear();
    now = 4.5f;
    set.onGameFrame();
    const std::vector<std::pair<EffectType, bool>> expected{
        {EffectType::Stun, false}, {EffectType::Freeze, true}, {EffectType::Slow, true}, {EffectType::Freeze, false}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(set.isEffectActivating(EffectType::Slow));  // its key was passed: it ends at the next step
    set.onGameFrame();
    EXPECT_FALSE(set.isEffectActivating(EffectType::Slow));
    set.resetSkillEffect();
    set.onGameFrame();  // nothing left to step after a reset
    set.applyEffect(EffectType::Knockback, 1, 1);
    knockbackAgain = true;
    for (const auto& [at, on] : std::vector<std::pair<float, bool>>{{5.5f, true}, {6, true}, {6.9f, true}, {7.1f, false}}) {
        now = at;
        set.onGameFrame();
        EXPECT_EQ(set.isEffectActivating(EffectType::Knockback), on) << at;
    }
}

TEST_F(TimedEffectTest, VisualShownWhileActive) {
    engine::Handle<engine::SceneObject> visual = engine::SceneObject::create("fx");
    visual->setActive(false);
    effects.setEffectObject(EffectType::Slow, visual);
    effects.applyEffect(EffectType::Slow, 0.5f, 1);
    EXPECT_TRUE(visual->activeSelf());
    stepTo(2);
    EXPECT_FALSE(visual->activeSelf());
}

TEST_F(TimedEffectTest, UnknownTypeChangesNothing) {
    effects.applyEffect(static_cast<EffectType>(42), 1, 1);
    EXPECT_FALSE(effects.isEffectActivating(static_cast<EffectType>(42)));
    EXPECT_EQ(effects.getEffectValue(static_cast<EffectType>(42)), 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace Quorin
