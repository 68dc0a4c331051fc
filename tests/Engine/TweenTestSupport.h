/*
 * Gives the tween tests two floats to animate, linear tweens on them, and callbacks that record
 * the frame they ran in. Log messages are sorted by level into lists the tests can inspect.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

// Frames of 1/120 s with warnings collected; `x` and `y` are values to tween.
class TweenFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::setEnabled(true);
        Log::setSink([this](Log::Level level, std::string_view, std::string_view message) {
            if (level == Log::Level::Warning) warnings.emplace_back(message);
            else if (level == Log::Level::Error) errors.emplace_back(message);
        });
    }
    // The base tears down first, while the sink can still take messages. The sink must then go, as
    // it captures this fixture.
    void TearDown() override {
        EngineTest::TearDown();
        Log::setSink({});
    }

    // Linear, so that expected values are plain fractions of the elapsed time.
    TweenRef tweenX(float end, float duration) {
        return Tweens::to([this] { return x; }, [this](float v) { x = v; }, end, duration).setEase(Ease::Linear);
    }
    TweenRef tweenY(float end, float duration) {
        return Tweens::to([this] { return y; }, [this](float v) { y = v; }, end, duration).setEase(Ease::Linear);
    }
    // Appends "<frame> <what>" to the journal.
    std::function<void()> note(std::string what) {
        // The frame number is read when the callback runs, not when it is made.
        return [what] { journal().push_back(std::to_string(Time::frameCount()) + " " + what); };
    }

    float x = 0, y = 0;
    std::vector<std::string> warnings, errors;
};

}  // namespace engine::test
