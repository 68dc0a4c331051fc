#pragma once

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/InitScript.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin::test {

// An engine test that undoes start-up's engine settings (screen, device, logger, trace) around
// each test, for tests that run an initializer.
class StartupSettingsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        restore();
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
};

// With a live initializer (an empty start-up plan), the runner of the routines that outlive a scene.
class StartupTest : public StartupSettingsTest {
protected:
    void SetUp() override {
        StartupSettingsTest::SetUp();
        runner = engine::SceneObject::create("InitScript")->addComponent<InitScript>(InitScript::StartupPlan{});
    }

    InitScript* runner = nullptr;
};

}  // namespace Quorin::test
