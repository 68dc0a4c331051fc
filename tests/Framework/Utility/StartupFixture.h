#pragma once

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/InitScript.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin::test {

// An engine test with a live initializer (an empty start-up plan), the runner of the routines
// that outlive a scene. Start-up's engine settings are undone after each test.
class StartupTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        restore();
        runner = engine::SceneObject::create("InitScript")->addComponent<InitScript>(InitScript::StartupPlan{});
    }
    void TearDown() override {
        EngineTest::TearDown();
        restore();
    }
    static void restore() {
        engine::Screen::reset();
        Device::reset();
        engine::Log::setEnabled(true);
        engine::Trace::setSink({});
        engine::Trace::setEnabled(false);
    }

    InitScript* runner = nullptr;
};

}  // namespace Quorin::test
