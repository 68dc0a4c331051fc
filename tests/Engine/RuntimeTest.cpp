/*
 * Fixes the order in which the runtime calls component handlers, from creation through the phases
 * of a frame to destruction and reset. A Recorder writes each call to the journal as "name:event",
 * and take() returns the entries and empties it, so a test often calls take() first to drop the
 * setup's entries. step() runs whole frames, and destroying takes effect at the end of one.
 * Handles turn empty when their object is gone, which the tests use to see the removal.
 */
#include "Engine/Runtime.h"

#include <stdexcept>

#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

using V = std::vector<std::string>;

class RuntimeTest : public EngineTest {};

TEST_F(RuntimeTest, LifeCycleOrder) {
    struct Case {
        const char* name;
        std::function<void()> act;
        V expected;
    };
    // Shared by the cases through the by-reference captures, so it has to outlive the loop that
    // runs them.
    Handle<SceneObject> keep;
    std::vector<Case> cases = {
        {"add to active object: create and enable at once",
         [&] { keep = SceneObject::create("a"); keep->addComponent<Recorder>("a"); },
         {"a:create", "a:enable"}},
        {"two components: component by component",
         [&] {
             keep = SceneObject::create("a");
             // Deactivating first holds back the handlers, so setActive(true) runs them for both
             // components in one go.
             keep->setActive(false);
             keep->addComponent<Recorder>("a1");
             keep->addComponent<Recorder>("a2");
             keep->setActive(true);
         },
         {"a1:create", "a1:enable", "a2:create", "a2:enable"}},
        {"parent before children",
         [&] {
             keep = SceneObject::create("p");
             keep->setActive(false);
             // The child's component is added before the parent's, yet the parent's handlers come
             // first: tree order counts, not the order of adding.
             auto c = SceneObject::create("c", keep.get());
             c->addComponent<Recorder>("c");
             keep->addComponent<Recorder>("p");
             keep->setActive(true);
         },
         {"p:create", "p:enable", "c:create", "c:enable"}},
        {"inactive object: nothing until activation",
         [&] {
             keep = SceneObject::create("a");
             keep->setActive(false);
             keep->addComponent<Recorder>("a");
         },
         {}},
        {"disabled component: created, not enabled",
         [&] {
             keep = SceneObject::create("a");
             keep->setActive(false);
             // Disabled while still dormant, so activation runs create but leaves out enable.
             keep->addComponent<Recorder>("a")->setEnabled(false);
             keep->setActive(true);
         },
         {"a:create"}},
        {"deactivation runs disable at once",
         [&] {
             keep = SceneObject::create("a");
             keep->addComponent<Recorder>("a");
             keep->setActive(false);
         },
         {"a:create", "a:enable", "a:disable"}},
        {"child of inactive parent stays dormant",
         [&] {
             keep = SceneObject::create("p");
             keep->setActive(false);
             auto c = SceneObject::create("c", keep.get());
             c->addComponent<Recorder>("c");
         },
         {}},
    };
    for (auto& c : cases) {
        Runtime::reset();
        // Must follow the reset, which runs disable handlers on the last case's enabled components
        // and so writes to the journal.
        journal().clear();
        c.act();
        EXPECT_EQ(take(), c.expected) << c.name;
    }
}

TEST_F(RuntimeTest, FrameOrderAcrossFrames) {
    auto a = SceneObject::create("a");
    a->addComponent<Recorder>("a");
    auto b = SceneObject::create("b");
    b->addComponent<Recorder>("b");
    take();
    step();
    // Each phase runs over all objects before the next one starts: b:first comes before a:frame.
    // The first-frame handler runs once, so it's missing from the second step.
    EXPECT_EQ(take(), (V{"a:first", "b:first", "a:frame", "b:frame", "a:late", "b:late"}));
    step();
    EXPECT_EQ(take(), (V{"a:frame", "b:frame", "a:late", "b:late"}));
}

TEST_F(RuntimeTest, ComponentAddedDuringFrameStartsNextFrame) {
    struct Spawner : Component {
        // Limits the spawner to one component; without it the second step would add another and
        // its entries would join the expected ones.
        bool done = false;
        void onFrame() override {
            if (done) return;
            done = true;
            owner()->addComponent<Recorder>("n");
        }
    };
    auto a = SceneObject::create("a");
    a->addComponent<Spawner>();
    step();
    // Create and enable run inside addComponent(), in the middle of the frame, while first, frame
    // and late wait for the next step.
    EXPECT_EQ(take(), (V{"n:create", "n:enable"}));  // no frame handler in its creation frame
    step();
    EXPECT_EQ(take(), (V{"n:first", "n:frame", "n:late"}));
}

TEST_F(RuntimeTest, DisabledBeforeFirstFrameStartsWhenEnabled) {
    auto a = SceneObject::create("a");
    auto* r = a->addComponent<Recorder>("a");
    r->setEnabled(false);
    // A frame passes while the component is disabled; its first-frame handler isn't used up but
    // waits until it is enabled.
    step();
    take();
    r->setEnabled(true);
    step();
    EXPECT_EQ(take(), (V{"a:enable", "a:first", "a:frame", "a:late"}));
}

TEST_F(RuntimeTest, DestroyMarksThenRemovesAtEndOfFrame) {
    auto p = SceneObject::create("p");
    p->addComponent<Recorder>("p");
    auto c = SceneObject::create("c", p.get());
    c->addComponent<Recorder>("c");
    step();
    take();
    SceneObject::destroy(p.get());
    EXPECT_TRUE(p) << "still readable until the end of the frame";
    EXPECT_TRUE(p->isDestroyPending());
    step();
    // The marked tree still gets its frame and late handlers. After those, disable runs for the
    // whole tree, then destroy, each with the parent ahead of the child.
    EXPECT_EQ(take(), (V{"p:frame", "c:frame", "p:late", "c:late", "p:disable", "c:disable", "p:destroy", "c:destroy"}));
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_TRUE(p == nullptr);
    EXPECT_EQ(Runtime::objectCount(), 0u);
}

TEST_F(RuntimeTest, DestroyedInactiveObjectRunsOnlyDestroy) {
    auto a = SceneObject::create("a");
    a->addComponent<Recorder>("a");
    a->setActive(false);
    take();
    SceneObject::destroy(a.get());
    step();
    // Disable already ran at deactivation, so it isn't repeated.
    EXPECT_EQ(take(), (V{"a:destroy"}));
}

TEST_F(RuntimeTest, NeverActivatedObjectRunsNoHandlerOnDestroy) {
    auto a = SceneObject::create("a");
    a->setActive(false);
    a->addComponent<Recorder>("a");
    SceneObject::destroy(a.get());
    step();
    // Create never ran, so there is nothing for destroy to pair with. Compare the test above,
    // where the object had been active once.
    EXPECT_EQ(take(), V{});
}

TEST_F(RuntimeTest, DestroyComponentOnly) {
    auto a = SceneObject::create("a");
    auto* r = a->addComponent<Recorder>("a");
    // The raw pointer r dangles once the component is removed; the handle can still be asked.
    Handle<Recorder> h(r);
    step();
    take();
    // Passing a component removes only that one; its object stays, with no components left.
    SceneObject::destroy(r);
    step();
    EXPECT_EQ(take(), (V{"a:frame", "a:late", "a:disable", "a:destroy"}));
    EXPECT_FALSE(h);
    EXPECT_TRUE(a);
    EXPECT_EQ(a->componentCount(), 0u);
}

TEST_F(RuntimeTest, FocusAndPauseReachActiveEnabledComponentsOnly) {
    auto a = SceneObject::create("a");
    a->addComponent<Recorder>("a");
    auto b = SceneObject::create("b");
    b->addComponent<Recorder>("b");
    b->setActive(false);
    auto c = SceneObject::create("c");
    c->addComponent<Recorder>("c")->setEnabled(false);
    take();
    // Only a qualifies: b's object is inactive and c's component is disabled. The repeated call
    // doesn't add a second blur.
    Application::notifyFocus(false);
    Application::notifyFocus(false);  // no change, no notice
    Application::notifyPause(true);
    EXPECT_EQ(take(), (V{"a:blur", "a:pause"}));
}

TEST_F(RuntimeTest, ThrowingHandlerIsCountedAndFrameGoesOn) {
    struct Thrower : Component {
        void onFrame() override { throw std::runtime_error("boom"); }
    };
    auto a = SceneObject::create("a");
    // Added ahead of the recorder on the same object, so its exception is thrown before r's frame
    // handler has its turn.
    a->addComponent<Thrower>();
    a->addComponent<Recorder>("r");
    step();
    EXPECT_EQ(Runtime::handlerErrors(), 1u);
    auto j = take();
    EXPECT_NE(std::find(j.begin(), j.end(), "r:frame"), j.end());
}

TEST_F(RuntimeTest, TimeAdvancesScaledAndUnscaled) {
    Time::setTimeScale(0.5f);
    step(4);
    EXPECT_EQ(Time::frameCount(), 4);
    // Four frames at scale 0.5 add 2 * kFrame of game time but 4 * kFrame of real time. The
    // tolerance allows for rounding in the sum.
    EXPECT_NEAR(Time::timeAsDouble(), 4 * kFrame * 0.5, 1e-12);
    EXPECT_NEAR(Time::realtimeAsDouble(), 4 * kFrame, 1e-12);
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kFrame * 0.5));
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(kFrame));
    Time::setTimeScale(0);
    step();
    // At scale 0 the extra frame adds nothing, so the total is still that of the first four.
    EXPECT_NEAR(Time::timeAsDouble(), 4 * kFrame * 0.5, 1e-12);
}

TEST_F(RuntimeTest, PhaseHooksRunInTheirSlot) {
    struct Probe : Component {
        void onFrame() override { journal().push_back("frame"); }
        void onLateFrame() override { journal().push_back("late"); }
    };
    auto a = SceneObject::create("a");
    a->addComponent<Probe>();
    step();
    take();
    Runtime::setPhaseHook(FramePhase::Input, [] { journal().push_back("input"); });
    Runtime::setPhaseHook(FramePhase::Triggers, [] { journal().push_back("triggers"); });
    Runtime::setPhaseHook(FramePhase::Tweens, [] { journal().push_back("tweens"); });
    step();
    // Hooks are set on Runtime itself, not on an object, so each is replaced by an empty function
    // before the test ends.
    Runtime::setPhaseHook(FramePhase::Input, {});
    Runtime::setPhaseHook(FramePhase::Triggers, {});
    Runtime::setPhaseHook(FramePhase::Tweens, {});
    EXPECT_EQ(take(), (V{"input", "triggers", "frame", "tweens", "late"}));
}

}  // namespace engine::test

namespace engine::test {

// A new scene's object that destroys itself on creation is gone by the end of the loading frame.
TEST_F(RuntimeTest, DestroysAskedWhileASceneLoadsAreDoneInThatFrame) {
    struct SelfRemover : Component {
        // Runs inside addComponent() while the scene is still being built, so the destroy request
        // is made in the middle of the load.
        void onCreate() override { SceneObject::destroy(owner()); }
    };
    Handle<SceneObject> made;
    SceneManager::registerScene("RuntimeTest.Rejecting", [&] {
        made = SceneObject::create("copy");
        made->addComponent<SelfRemover>();
    });
    SceneManager::loadAsync("RuntimeTest.Rejecting");
    // One step has to do it all: load the scene, make it active and carry out the removal
    // requested on the way.
    step();
    EXPECT_EQ(SceneManager::activeSceneName(), "RuntimeTest.Rejecting");
    EXPECT_FALSE(made);
}

}  // namespace engine::test

namespace engine::test {

TEST_F(RuntimeTest, ResetRunsDisableHandlersButNotDestroy) {
    auto a = SceneObject::create("a");
    a->addComponent<Recorder>("a");
    auto p = SceneObject::create("p");
    p->addComponent<Recorder>("p");
    p->markPersistent();
    auto off = SceneObject::create("off");
    off->addComponent<Recorder>("off");
    off->setActive(false);
    take();  // "off" was disabled when it was deactivated
    Runtime::reset();
    // Being persistent doesn't spare p from the reset. "off" adds no entry, as its disable handler
    // has already run, and no destroy is recorded for any of them.
    EXPECT_EQ(take(), (V{"a:disable", "p:disable"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(p);
}

}  // namespace engine::test

namespace engine::test {

namespace {

// Counts its frames; `Idle` has no frame handler, so its first frame takes it off the pass.
class Ticker : public Component {
public:
    int frames = 0;

protected:
    void onFrame() override { ++frames; }
};
// Overrides no handler, which is what lets the runtime drop it from the frame pass.
class Idle : public Component {};

}  // namespace

TEST_F(RuntimeTest, AComponentOffThePassNeverTouchesTheSlotItOnceHad) {
    SceneObject* idle = SceneObject::create("idle").get();
    idle->addComponent<Idle>();
    step(2);  // off the pass, and the list compacted
    // Takes the place in the compacted list that the idle component used to hold.
    auto* ticker = SceneObject::create("ticker")->addComponent<Ticker>();
    step(2);
    const int before = ticker->frames;
    // Disabling, then destroying, the idle one cleared the ticker's entry, which had moved into
    // its old slot.
    idle->setActive(false);
    idle->setActive(true);
    SceneObject::destroy(idle);
    step(3);
    // A stale slot index kept by the idle component would clear the ticker's entry, and its count
    // would stop at before.
    EXPECT_EQ(ticker->frames, before + 3);
}

}  // namespace engine::test
