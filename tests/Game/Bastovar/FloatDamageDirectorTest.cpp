/*
 * Checks the floating damage numbers: where they appear, how critical and normal hits differ, and
 * how long a number lives at different game speeds. The fixture gives the director two poolers,
 * one for each look, with an inactive template behind each. Tests pass a HitDamage to showDamage
 * and read the transform and text of the number it returns; lifetimes come from stepping engine
 * frames and watching its scale and active state. Game speed is static, so it is set to 1 before
 * and after a test.
 */
#include "Game/Bastovar/FloatDamageDirector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Engine/Time.h"
#include "Game/Bastovar/FloatDamage.h"
#include "Game/Values/HitDamage.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
constexpr double kStep = 0.01;  // engine seconds per frame

class FloatDamageDirectorTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSession::setTimeScale(1);
        for (const char* name : {"NumberTemplate", "CritTemplate"}) {
            SceneObject* t = SceneObject::create(name).get();
            t->setActive(false);
            t->addComponent<FloatDamage>()->textAmount = t->addComponent<engine::Text>();
            templates.push_back(t);
        }
        SceneObject* o = SceneObject::create("Numbers").get();
        // Kept inactive until the poolers, templates and colours are set, so the director is first
        // enabled with its fields filled.
        o->setActive(false);
        director = o->addComponent<FloatDamageDirector>();
        director->pooler = SceneObject::create("Normal", o)->addComponent<ObjectPoolerInactive>();
        director->pooler->templateObject = templates[0];
        director->poolerCrit = SceneObject::create("Crit", o)->addComponent<ObjectPoolerInactive>();
        director->poolerCrit->templateObject = templates[1];
        director->mapNormalColor[SpellClass::Magic] = kBlue;
        director->mapCritColor[SpellClass::Magic] = kGradient;
        o->setActive(true);
    }
    void TearDown() override {
        GameSession::setTimeScale(1);
        EngineTest::TearDown();
    }
    // A critical hit shows 100 × (1 + 0.5) = 150; a normal one leaves the critical bonus out and
    // shows 100.
    static HitDamage& hit(bool crit) {
        return HitDamage::make(100, SpellClass::Magic).setIsCritical(crit).updateDamageBuffCrit(0.5f);
    }
    // Engine seconds from the show until the number hides, and until it starts to shrink.
    static void life(FloatDamage* number, double& shrinkAt, double& hiddenAt) {
        const double start = engine::Time::timeAsDouble();
        bool popped = false;  // grown to full size (the overshoot comes back to 1)
        shrinkAt = hiddenAt = -1;
        // At most 200 frames, 2 s. A number that never hides leaves hiddenAt at -1, which fails
        // the caller's comparison instead of looping forever.
        for (int i = 0; i < 200 && hiddenAt < 0; ++i) {
            engine::Runtime::stepFrames(1, kStep);
            const double t = engine::Time::timeAsDouble() - start;
            const float scale = number->owner()->localScale().x;
            // Reads popped as the previous frame left it, and takes off one step because the scale
            // was last seen at full size a frame earlier.
            if (shrinkAt < 0 && popped && scale < 0.999f) shrinkAt = t - kStep;
            // The first 0.1 s does not count, because the scale also passes 1 on its way up to the
            // overshoot.
            popped = popped || (t > 0.1 && std::abs(scale - 1) < 1e-3f);
            if (!number->owner()->activeSelf()) hiddenAt = t;
        }
    }

    static constexpr engine::Color kBlue{0, 0, 1, 1};
    static constexpr engine::VertexGradient kGradient{{1, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    std::vector<SceneObject*> templates;
    FloatDamageDirector* director = nullptr;
};

TEST_F(FloatDamageDirectorTest, FifteenHeightsInTurnThenTheFirstAgain) {
    const engine::Vector3 at{3, 2, 7};
    for (int i = 0; i < 16; ++i) {
        FloatDamage* number = director->showDamage(at, hit(false));
        ASSERT_NE(number, nullptr);
        // The hit is at height 2: the first number uses 2, the fifteenth 2 - 14 × 0.015 = 1.79,
        // and the sixteenth 2 again.
        const float lowered = 2 - static_cast<float>(i % 15) * 0.015f;
        const engine::Vector3 p = number->owner()->position();
        EXPECT_FLOAT_EQ(p.x, 3);
        EXPECT_FLOAT_EQ(p.y, lowered + 0.5f) << i;
        EXPECT_FLOAT_EQ(p.z, lowered * 0.1f + 2) << "the depth follows the height, not the hit";
    }
    // Sixteen shows wrap the counter once: 16 % 15 = 1.
    EXPECT_EQ(director->stackCounter(), 1);
}

TEST_F(FloatDamageDirectorTest, CriticalAndNormalLooks) {
    FloatDamage* normal = director->showDamage({0, 0, 0}, hit(false));
    EXPECT_EQ(normal->textAmount->text, "100");
    EXPECT_EQ(normal->textAmount->color, kBlue);
    EXPECT_FALSE(normal->textAmount->enableVertexGradient);
    EXPECT_EQ(normal->owner()->parent(), director->pooler->owner());
    FloatDamage* crit = director->showDamage({0, 0, 0}, hit(true));
    EXPECT_EQ(crit->textAmount->text, "150");
    EXPECT_TRUE(crit->textAmount->enableVertexGradient);
    EXPECT_EQ(crit->textAmount->colorGradient, kGradient);
    EXPECT_EQ(crit->owner()->parent(), director->poolerCrit->owner());
    const float lowered = -0.015f;  // second in the cycle
    // Here that is -0.015 + 0.6 = 0.585. A critical number is raised by 0.6 and has depth offset
    // 1, against 0.5 and 2 for a normal one.
    EXPECT_FLOAT_EQ(crit->owner()->position().y, lowered + 0.6f);
    EXPECT_FLOAT_EQ(crit->owner()->position().z, lowered * 0.1f + 1);
}

TEST_F(FloatDamageDirectorTest, LivesLookTheSameAtEverySpeed) {
    // The order of the cases matters: speed 0 comes right after 2 and expects the times of 2,
    // which are half those of speed 1.
    struct Case {
        float speed;
        double shrinkAt;
        double hiddenAt;
    };
    // A speed of 0 is refused where it is set, so the numbers keep the last speed.
    for (const Case c : {Case{1, 0.68, 0.8}, Case{2, 0.34, 0.4}, Case{0, 0.34, 0.4}}) {
        SCOPED_TRACE(c.speed);
        GameSession::setTimeScale(c.speed);
        FloatDamage* number = director->showDamage({0, 0, 0}, hit(false));
        double shrinkAt = 0, hiddenAt = 0;
        life(number, shrinkAt, hiddenAt);
        EXPECT_NEAR(shrinkAt, c.shrinkAt, 2 * kStep);
        EXPECT_NEAR(hiddenAt, c.hiddenAt, 2 * kStep);
    }
    // A lifetime divided by a speed of 0 would be infinite; the refused speed must not reach this
    // value.
    EXPECT_TRUE(std::isfinite(FloatDamage::lifeScale()));
}

}  // namespace
}  // namespace Quorin
