#pragma once

#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Engine/Random.h"
#include "Engine/Routine.h"
#include "Engine/Runtime.h"
#include "Engine/SceneManager.h"
#include "Engine/TemplateStore.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"

namespace engine {

// Everything one run of the engine holds: the scene roots, the frame loop's lists, the routine
// scheduler, tweens, input, time, the random source, the wall clock, and the registered scenes
// and templates. The static facades (SceneObject, Runtime, Tweens, Input, Time, Random, Clock,
// SceneManager, TemplateStore...) act on the current context. The process starts with a default
// one; tests make a fresh one per test, so nothing one test leaves reaches the next.
class EngineContext {
public:
    EngineContext();
    // Ends everything it holds as Runtime::reset does (disable handlers run, no destroy handlers),
    // with itself current while it does so.
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static EngineContext& current() { return current_ ? *current_ : fallback(); }
    // Null makes the process's default context current again.
    static void makeCurrent(EngineContext* context);

    World::State world;
    Runtime::State runtime;
    RoutineScheduler::State routines;
    Tweens::Store tweens;
    Input::State input;
    TimeState time;
    Random::State random;
    Clock::State clock;
    SceneManager::Registry scenes;
    TemplateStore::State templates;

private:
    static EngineContext& fallback();
    static inline EngineContext* current_ = nullptr;
};

}  // namespace engine
