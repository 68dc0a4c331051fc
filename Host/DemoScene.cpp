/*
 * Runs a two-scene demo that ends by itself. Entering Demo raises a stored run counter and starts
 * a routine, which waits half a second and loads DemoEnd; that scene's routine waits a quarter
 * second and quits. The scenes are linked by name only, so the registered names must match the
 * loaded ones.
 */
#include "Host/DemoScene.h"

#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Saturate.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace host {

namespace {

using namespace engine;

class DemoDirector : public Component {
protected:
    void onCreate() override {
        // Widened to 64 bits before the add, so a stored INT_MAX does not overflow int.
        const int runs = saturatingCast<int>(std::int64_t{PrefStore::getInt("demo.runs")} + 1);
        PrefStore::setInt("demo.runs", runs);
        PrefStore::save();
        Trace::line("demo: run " + std::to_string(runs));
        startRoutine(play(this));
    }

private:
    static Routine play(DemoDirector* self) {
        co_await wait::seconds(0.5);
        Trace::line("demo: half a second at frame " + std::to_string(Time::frameCount()));
        (void)self;
        SceneManager::load("DemoEnd");
    }
};

class DemoEnd : public Component {
protected:
    void onCreate() override { startRoutine(finish()); }

private:
    static Routine finish() {
        co_await wait::seconds(0.25);
        Trace::line("demo: done at frame " + std::to_string(Time::frameCount()));
        Application::quit();
    }
};

}  // namespace

std::string registerDemoScenes() {
    SceneManager::registerScene("Demo", [] { SceneObject::create("DemoDirector")->addComponent<DemoDirector>(); });
    SceneManager::registerScene("DemoEnd", [] { SceneObject::create("DemoEnd")->addComponent<DemoEnd>(); });
    return "Demo";
}

}  // namespace host
