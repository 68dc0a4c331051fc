#include "Engine/EngineContext.h"

#include <memory>

#include "Engine/Routine.h"
#include "Engine/SceneManager.h"
#include "Engine/TemplateStore.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

// A context holds its own objects, routines, tweens and time; ending it runs the disable
// handlers of what it held, and every reference into it reads none afterwards, while the
// context that was current before is untouched.
TEST_F(EngineTest, ContextsKeepTheirStateApartAndEndCleanly) {
    Handle<SceneObject> outer = SceneObject::create("outer");
    step(3);
    Handle<SceneObject> inner;
    RoutineRef routine;
    TweenRef tween;
    float value = 0;
    {
        auto context = std::make_unique<EngineContext>();
        EngineContext* previous = &EngineContext::current();
        EngineContext::makeCurrent(context.get());
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_EQ(Runtime::objectCount(), 0u);
        inner = SceneObject::create("inner");
        Component* host = inner->addComponent<Recorder>("in");
        routine = host->startRoutine([]() -> Routine {
            for (;;) co_await wait::nextFrame();
        }());
        tween = Tweens::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
        step();
        EngineContext::makeCurrent(previous);
        EXPECT_EQ(Time::frameCount(), 3);
        EXPECT_TRUE(inner) << "a context that is not current keeps its objects";
        take();
    }
    EXPECT_EQ(take(), (std::vector<std::string>{"in:disable"}));
    EXPECT_FALSE(inner);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_FALSE(tween.isActive());
    EXPECT_TRUE(outer);
    EXPECT_EQ(Runtime::objectCount(), 1u);
}

// Scenes and templates registered in a context stay in it: a fresh one starts with none.
TEST_F(EngineTest, RegisteredScenesAndTemplatesBelongToTheirContext) {
    TemplateStore::registerTemplate("Outer/T", [](SceneObject&) {});
    {
        EngineContext context;
        EngineContext* previous = &EngineContext::current();
        EngineContext::makeCurrent(&context);
        EXPECT_FALSE(TemplateStore::has("Outer/T"));
        TemplateStore::registerTemplate("Inner/T", [](SceneObject&) {});
        SceneManager::registerScene("Inner", [] {});
        EXPECT_TRUE(TemplateStore::load("Inner/T"));
        EngineContext::makeCurrent(previous);
    }
    EXPECT_TRUE(TemplateStore::has("Outer/T"));
    EXPECT_FALSE(TemplateStore::has("Inner/T"));
    EXPECT_FALSE(SceneManager::hasScene("Inner"));
}

}  // namespace engine::test
