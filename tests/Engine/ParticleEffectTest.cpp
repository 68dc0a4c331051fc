/*
 * Checks a ParticleEffect's clock frame by frame: when playback ends, what stopping, clearing and
 * simulating leave behind, and where play() resumes. One step() of the fixture advances 1/120 s of
 * unscaled time, so the expected frame counts are seconds times 120.
 */
#include "Engine/ParticleEffect.h"

#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class ParticleEffectTest : public EngineTest {
protected:
    ParticleEffect* makeEffect(float duration, bool loop = false) {
        auto* fx = SceneObject::create("fx")->addComponent<ParticleEffect>();
        fx->duration = duration;
        fx->loop = loop;
        return fx;
    }
    // Frames until the effect stops playing; 0 if it still plays after `limit`.
    static int framesToEnd(const ParticleEffect& fx, int limit = 1000) {
        // The check follows the step, so an effect of duration 0 gives 1, which keeps 0 free to
        // mean no end.
        for (int i = 1; i <= limit; ++i) {
            step();
            if (!fx.isPlaying()) return i;
        }
        return 0;
    }
};

TEST_F(ParticleEffectTest, NonLoopingEffectEndsAtItsDurationInScaledTime) {
    struct Case {
        const char* name;
        float duration, simulationSpeed, timeScale;
        int endFrame;
    };
    // endFrame is duration * 120 / (simulationSpeed * timeScale), rounded up: 0.25 s at both 2
    // gives 0.25 * 120 / 4 = 7.5, hence frame 8.
    const Case cases[] = {
        {"1 s", 1, 1, 1, 120},
        {"1 s at simulation speed 2", 1, 2, 1, 60},
        {"1 s at time scale 0.5", 1, 1, 0.5f, 240},
        {"0.25 s at both 2", 0.25f, 2, 2, 8},
        {"duration 0 ends on the first frame", 0, 1, 1, 1},
        {"simulation speed 0 holds", 1, 0, 1, 0},
        {"time scale 0 holds", 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        Runtime::reset();
        auto* fx = makeEffect(c.duration);
        fx->simulationSpeed = c.simulationSpeed;
        Time::setTimeScale(c.timeScale);
        fx->play();
        EXPECT_EQ(framesToEnd(*fx), c.endFrame) << c.name;
        if (c.endFrame) {
            // Time is clamped to the duration: eight frames at fourfold speed would reach about
            // 0.267, yet 0.25 is read.
            EXPECT_FLOAT_EQ(fx->time(), c.duration) << c.name;
        }
    }
}

TEST_F(ParticleEffectTest, AutoDeactivateAtTheEndAndRestartOnEnable) {
    auto* fx = makeEffect(0.5f);
    fx->deactivateAtEnd = true;
    fx->playOnEnable = true;
    // The flags were set after the component joined an active object, so the owner is toggled to
    // produce the enable that starts playback.
    fx->owner()->setActive(false);
    fx->owner()->setActive(true);
    EXPECT_TRUE(fx->isPlaying());
    // 59 frames fall just short of 0.5 s; the 60th ends the effect.
    step(59);
    EXPECT_TRUE(fx->owner()->activeSelf());
    step();
    EXPECT_FALSE(fx->owner()->activeSelf());
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->hasOutput()) << "a deactivated effect is cleared";

    fx->owner()->setActive(true);  // pulled from a pool again
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->time(), 0.0f);
    step(60);
    EXPECT_FALSE(fx->owner()->activeSelf());

    // A looping effect never ends by itself.
    auto* loop = makeEffect(0.5f, true);
    loop->deactivateAtEnd = true;
    loop->play();
    // 150 frames are 1.25 s, which wraps twice at 0.5 and leaves 0.25.
    step(150);
    EXPECT_TRUE(loop->owner()->activeSelf());
    EXPECT_NEAR(loop->time(), 0.25f, 1e-4f);
}

TEST_F(ParticleEffectTest, SimulateJumpsWithoutPlayingOrEnding) {
    auto* fx = makeEffect(1);
    fx->deactivateAtEnd = true;
    fx->play();
    step(30);
    fx->simulate(0.6f);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FLOAT_EQ(fx->time(), 0.6f);
    step(30);
    EXPECT_FLOAT_EQ(fx->time(), 0.6f) << "a simulated effect waits for its clock";
    fx->play();
    // 48 frames add 0.4 s to the simulated 0.6 and so reach the duration of 1.
    step(48);
    EXPECT_FALSE(fx->isPlaying()) << "play continues from the simulated time";
    EXPECT_FALSE(fx->owner()->activeSelf());

    fx->owner()->setActive(true);
    fx->simulate(5);
    EXPECT_FLOAT_EQ(fx->time(), 1.0f);
    EXPECT_TRUE(fx->owner()->activeSelf()) << "simulating past the end deactivates nothing";
    fx->play();
    EXPECT_EQ(fx->time(), 0.0f) << "an effect simulated to its end plays again from the start";

    auto* loop = makeEffect(1, true);
    // A looping effect wraps, so 2.5 becomes 0.5, but a negative time is clamped to 0 instead of
    // wrapping.
    loop->simulate(2.5f);
    EXPECT_FLOAT_EQ(loop->time(), 0.5f);
    loop->simulate(-3);
    EXPECT_EQ(loop->time(), 0.0f);
}

TEST_F(ParticleEffectTest, StopKeepsOutputUntilClearAndPlayRestarts) {
    auto* fx = makeEffect(1);
    EXPECT_FALSE(fx->hasOutput());
    fx->play();
    step(30);
    fx->play();  // already playing: goes on
    EXPECT_NEAR(fx->time(), 0.25f, 1e-4f);
    fx->stop();
    step(30);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->hasOutput());
    EXPECT_NEAR(fx->time(), 0.25f, 1e-4f);
    fx->clear();
    EXPECT_FALSE(fx->hasOutput());
    // The clock stood at 0.25 after stop(); playing after a clear starts from zero again.
    fx->play();
    EXPECT_EQ(fx->time(), 0.0f);
    fx->clear();
    EXPECT_FALSE(fx->hasOutput());
    step();
    EXPECT_TRUE(fx->isPlaying()) << "clear drops the output but playback goes on";
    EXPECT_TRUE(fx->hasOutput()) << "and emits anew";
}

}  // namespace engine::test
