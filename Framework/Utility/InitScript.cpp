/*
 * Runs the start-up plan across several frames. The creation handler claims the single instance,
 * applies the engine settings and runs the init steps at once, then leaves the rest to two
 * routines that advance side by side: one does the late steps and completion, the other the
 * outside services. Completion does not wait for the services, so a callback may run while some
 * are still to come.
 */
#include "Framework/Utility/InitScript.h"

#include <exception>
#include <string>

#include "Engine/Application.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "startup";
constexpr int kTargetFrameRate = 120;
constexpr int kTweenCapacity = 1000;
constexpr int kSequenceCapacity = 200;

void traceFrame(const char* what) {
    engine::Trace::line(std::string("startup: ") + what + " frame " + std::to_string(engine::Time::frameCount()));
}

void runSteps(const std::vector<InitScript::StartupStep>& steps) {
    for (const auto& step : steps)
        if (step.run) step.run();
}

}  // namespace

void InitScript::onCreate() {
    if (!instance_) {
        instance_ = this;
        owner()->markPersistent();
        applyEngineSettings();
        initializeDataManagers();
        // Reached only when the init steps have returned; if one throws, the outside services are
        // not started either.
        startRoutine(thirdPartiesInitialize(this));
    } else if (instance_.get() != this) {
        engine::SceneObject::destroy(owner());
    }
}

void InitScript::applyEngineSettings() {
    engine::Application::setTargetFrameRate(kTargetFrameRate);
    // One touch tracked.
    engine::Input::setMultiTouch(false);
    engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep);
    // The tweens need no set-up beyond their defaults; only room for the game's peak.
    engine::Tweens::setCapacity(kTweenCapacity, kSequenceCapacity);
    Device::setScreenOrientation(Device::designOrientation);
    // From here on every log and error message of the game is discarded.
    engine::Log::setEnabled(false);
}

void InitScript::initializeDataManagers() {
    runSteps(plan_.initSteps);
    // Entries are used without a null check, so the plan must hold only live managers.
    for (DataManager* manager : plan_.dataManagers) manager->init();
    traceFrame("init done");
    // Scheduled after the last init, so a lateInit can count on every manager having been through
    // init.
    startRoutine(specificInitializeDelayed(this));
}

engine::Routine InitScript::specificInitializeDelayed(InitScript* self) {
    co_await engine::wait::nextFrame();
    runSteps(self->plan_.lateSteps);
    for (DataManager* manager : self->plan_.dataManagers) manager->lateInit();
    traceFrame("lateInit");
    co_await engine::wait::nextFrame();
    self->complete();
}

void InitScript::complete() {
    // Set before the queue is walked, which sends callbacks registered by those actions down the
    // immediate path.
    isInitializationComplete_ = true;
    traceFrame("complete");
    // Walked by index: an action that queues another runs it at once (the flag is set), so the
    // list does not grow while it is walked.
    auto& actions = *pendingActions_;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i]) actions[i]();
    // From here on the list is none; the flag keeps waitForInitializationComplete from touching
    // it.
    pendingActions_.reset();
}

void InitScript::waitForInitializationComplete(std::function<void()> callback) {
    if (isInitializationComplete_) {
        if (callback) callback();
        return;
    }
    pendingActions_->push_back(std::move(callback));
}

engine::Routine InitScript::thirdPartiesInitialize(InitScript* self) {
    // The wait comes before the check for an action, so a step without one still uses up a frame.
    for (std::size_t i = 0; i < self->plan_.outsideServices.size(); ++i) {
        co_await engine::wait::nextFrame();
        const StartupStep& step = self->plan_.outsideServices[i];
        if (!step.run) continue;
        // Caught per step, so a failing service does not keep the following ones from running.
        try {
            step.run();
        } catch (const std::exception& e) {
            engine::Log::error(kLogTopic, std::string(step.name) + " failed: " + e.what());
        } catch (...) {
            engine::Log::error(kLogTopic, std::string(step.name) + " failed");
        }
    }
}

}  // namespace Quorin
