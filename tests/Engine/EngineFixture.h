/*
 * Gives engine tests a reset runtime, a fixed frame length and a journal of handler calls.
 * Components write to the journal while step() runs frames, and take() hands the lines over and
 * empties it, so a check sees only what came since the last take().
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace engine::test {

constexpr double kFrame = 1.0 / 120.0;

// Every handler call, as "name:handler".
inline std::vector<std::string>& journal() {
    // One list shared by every source file that includes this header, because the function is
    // inline.
    static std::vector<std::string> j;
    return j;
}

class Recorder : public Component {
public:
    std::string tag = "r";
    Recorder() = default;
    explicit Recorder(std::string t) : tag(std::move(t)) {}

protected:
    void log(const char* what) { journal().push_back(tag + ":" + what); }
    void onCreate() override { log("create"); }
    void onEnable() override { log("enable"); }
    void onFirstFrame() override { log("first"); }
    void onFrame() override { log("frame"); }
    void onLateFrame() override { log("late"); }
    void onDisable() override { log("disable"); }
    void onDestroy() override { log("destroy"); }
    void onApplicationFocus(bool f) override { log(f ? "focus" : "blur"); }
    void onApplicationPause(bool p) override { log(p ? "pause" : "resume"); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::reset();
        Application::reset();
        // Cleared last, so lines that a handler writes during the two resets do not reach the
        // test.
        journal().clear();
    }
    void TearDown() override {
        Runtime::reset();
        Application::reset();
    }
    static void step(int frames = 1) { Runtime::stepFrames(frames, kFrame); }
    static std::vector<std::string> take() { return std::exchange(journal(), {}); }
};

}  // namespace engine::test
