/*
 * Tests coroutines run by a component: when each kind of wait resumes, and what ends a routine
 * early. startRoutine() runs the body up to its first wait, and later step() calls resume it at a
 * fixed place in the frame. A routine belongs to its host, so deactivating or destroying the
 * host's object ends it. Results come back through references passed to the body or through the
 * journal, which take() reads and empties.
 */
#include "Engine/Routine.h"

#include <stdexcept>

#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class RoutineTest : public EngineTest {
protected:
    // Creates the object and its component on first use and again after obj_ was reset. comp_ is a
    // raw pointer that nothing clears, so after a Runtime::reset() go through host() before using
    // it.
    Component* host() {
        if (!obj_) {
            obj_ = SceneObject::create("host");
            comp_ = obj_->addComponent<Component>();
        }
        return comp_;
    }
    Handle<SceneObject> obj_;
    Component* comp_ = nullptr;
};

// The frame (1-based) in which the body resumed after its wait, 0 when it began.
TEST_F(RoutineTest, WaitsResumeOnTheirFrame) {
    struct Case {
        const char* name;
        // The lambdas capture nothing and get the result by parameter: parameters are stored in
        // the coroutine frame, while captures would die with the lambda object.
        std::function<Routine(std::int64_t&)> body;
        float timeScale;
        std::int64_t expectedFrame;
    };
    // At 1/120 s a frame, 0.3 s is 36 frames; at half speed a frame adds only 1/240 game second,
    // giving 72. 0.3f is slightly more than 0.3 as a double, yet must not cost a 37th frame.
    std::vector<Case> cases = {
        {"next frame", [](std::int64_t& f) -> Routine { co_await wait::nextFrame(); f = Time::frameCount(); }, 1, 1},
        {"0 s is the next frame", [](std::int64_t& f) -> Routine { co_await wait::seconds(0); f = Time::frameCount(); }, 1, 1},
        {"0.3 s at 1/120 s", [](std::int64_t& f) -> Routine { co_await wait::seconds(0.3); f = Time::frameCount(); }, 1, 36},
        {"0.3f s (a float) at 1/120 s", [](std::int64_t& f) -> Routine { co_await wait::seconds(0.3f); f = Time::frameCount(); }, 1, 36},
        {"0.1f s at 1/120 s", [](std::int64_t& f) -> Routine { co_await wait::seconds(0.1f); f = Time::frameCount(); }, 1, 12},
        {"0.3 s at half speed", [](std::int64_t& f) -> Routine { co_await wait::seconds(0.3); f = Time::frameCount(); }, 0.5f, 72},
        {"0.3 real s at half speed",
         [](std::int64_t& f) -> Routine { co_await wait::realSeconds(0.3); f = Time::frameCount(); }, 0.5f, 36},
        {"real seconds run at time scale 0",
         [](std::int64_t& f) -> Routine { co_await wait::realSeconds(0.1); f = Time::frameCount(); }, 0, 12},
        {"condition checked from the next frame",
         [](std::int64_t& f) -> Routine { co_await wait::until([] { return Time::frameCount() >= 5; }); f = Time::frameCount(); }, 1, 5},
        {"two waits in a row",
         [](std::int64_t& f) -> Routine { co_await wait::nextFrame(); co_await wait::nextFrame(); f = Time::frameCount(); }, 1, 2},
    };
    for (auto& c : cases) {
        // The reset also takes the frame count back to 0, from which the expected frames are
        // counted.
        Runtime::reset();
        obj_.reset();
        Time::setTimeScale(c.timeScale);
        std::int64_t frame = -1;
        host()->startRoutine(c.body(frame));
        EXPECT_EQ(frame, -1) << c.name << ": the wait must suspend";
        // The cap of 200 frames turns a wait that never ends into a failed comparison with -1
        // instead of a hang.
        for (int i = 0; i < 200 && frame < 0; ++i) step();
        EXPECT_EQ(frame, c.expectedFrame) << c.name;
    }
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZero) {
    bool done = false;
    host()->startRoutine([](bool& d) -> Routine { co_await wait::seconds(0.1); d = true; }(done));
    Time::setTimeScale(0);
    // A hundred frames pass but no game time does. The 12 frames after the scale returns to 1 make
    // up the full 0.1 s.
    step(100);
    EXPECT_FALSE(done);
    Time::setTimeScale(1);
    step(12);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, BodyRunsSynchronouslyToFirstWait) {
    int stage = 0;
    host()->startRoutine([](int& s) -> Routine { s = 1; co_await wait::nextFrame(); s = 2; }(stage));
    // The body has reached its wait before startRoutine() returns; no frame is needed for that.
    EXPECT_EQ(stage, 1);
    step();
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, ResumesAfterFrameHandlersAndEndOfFrameAfterLate) {
    struct Probe : Component {
        void onFrame() override { journal().push_back("frame"); }
        void onLateFrame() override { journal().push_back("late"); }
    };
    auto o = SceneObject::create("o");
    auto* p = o->addComponent<Probe>();
    // The probe's first frame writes entries of its own; they are emptied so that the journal
    // holds just the one frame under test.
    step();
    take();
    p->startRoutine([]() -> Routine {
        co_await wait::nextFrame();
        journal().push_back("routine");
        co_await wait::endOfFrame();
        journal().push_back("end");
    }());
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"frame", "routine", "late", "end"}));
}

TEST_F(RoutineTest, StopsOnDeactivateDestroyAndRequest) {
    // Lives in the coroutine frame, so its destructor shows when that frame is destroyed, even
    // though the endless loop never returns.
    struct Guard {
        int* alive;
        ~Guard() { --*alive; }
    };
    auto body = [](int& alive, int& resumed) -> Routine {
        ++alive;
        Guard g{&alive};
        for (;;) {
            co_await wait::nextFrame();
            ++resumed;
        }
    };
    int alive = 0, resumed = 0;
    RoutineRef r = host()->startRoutine(body(alive, resumed));
    step();
    EXPECT_EQ(resumed, 1);
    obj_->setActive(false);
    EXPECT_EQ(alive, 0) << "deactivation destroys the routine's frame at once";
    EXPECT_FALSE(r.isRunning());
    obj_->setActive(true);
    step();
    // Activating the object again doesn't bring the routine back; the count stays at 1.
    EXPECT_EQ(resumed, 1);

    RoutineRef r2 = host()->startRoutine(body(alive, resumed));
    comp_->stopRoutine(r2);
    // stopRoutine() destroys the suspended frame at once, without waiting for a step.
    EXPECT_EQ(alive, 0);

    host()->startRoutine(body(alive, resumed));
    host()->startRoutine(body(alive, resumed));
    EXPECT_EQ(RoutineScheduler::runningCount(comp_), 2u);
    // Destroying is deferred, so both routines go with their host at the end of the next frame.
    SceneObject::destroy(obj_.get());
    step();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(RoutineScheduler::runningCount(), 0u);
}

// Routines are kept per host: stopping one host's leaves the others running in start order, and a
// reference to a stopped routine stays none after its slot is reused by a new routine.
TEST_F(RoutineTest, StoppingOneHostLeavesOthersInStartOrder) {
    // The name is taken by value, so the coroutine frame owns the string; a reference to the
    // temporary argument would dangle after the first wait.
    auto ticker = [](std::string name) -> Routine {
        for (;;) {
            co_await wait::nextFrame();
            journal().push_back(name);
        }
    };
    Handle<SceneObject> a = SceneObject::create("a"), b = SceneObject::create("b");
    Component* ca = a->addComponent<Component>();
    Component* cb = b->addComponent<Component>();
    ca->startRoutine(ticker("a1"));
    RoutineRef b1 = cb->startRoutine(ticker("b1"));
    ca->startRoutine(ticker("a2"));
    cb->startRoutine(ticker("b2"));
    step();
    // Routines resume in start order across hosts, not host by host.
    EXPECT_EQ(take(), (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    b->setActive(false);
    EXPECT_EQ(RoutineScheduler::runningCount(cb), 0u);
    EXPECT_EQ(RoutineScheduler::runningCount(ca), 2u);
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a1", "a2"}));
    b->setActive(true);
    RoutineRef b3 = cb->startRoutine(ticker("b3"));
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a1", "a2", "b3"}));
    EXPECT_FALSE(b1.isRunning());
    EXPECT_TRUE(b3.isRunning());
    // A reference identifies one start of a routine, not a place in storage, so the stopped b1
    // must not match b3.
    EXPECT_FALSE(b1 == b3);
    ca->stopAllRoutines();
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"b3"}));
}

TEST_F(RoutineTest, RefusedOnInactiveObject) {
    host();
    obj_->setActive(false);
    bool ran = false;
    RoutineRef r = comp_->startRoutine([](bool& b) -> Routine { b = true; co_return; }(ran));
    // Calling the lambda only creates the coroutine; startRoutine() is what begins it. On an
    // inactive object it refuses, so not even the part before a first wait runs.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(r.isRunning());
}

TEST_F(RoutineTest, StopAllFromInsideEndsAtNextSuspension) {
    int after = 0;
    // host() is evaluated before the arguments, so comp_ is already set when it is passed to the
    // lambda.
    host()->startRoutine([](Component* c, int& a) -> Routine {
        co_await wait::nextFrame();
        c->stopAllRoutines();
        ++a;  // runs: the routine ends when it next suspends
        co_await wait::nextFrame();
        ++a;
    }(comp_, after));
    step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, NestedRoutineAndErrors) {
    std::vector<int> seen;
    auto child = [](std::vector<int>& s) -> Routine {
        s.push_back(1);
        co_await wait::nextFrame();
        s.push_back(2);
    };
    // The child factory is passed by value and so kept in the parent's frame for as long as it
    // needs it.
    host()->startRoutine([](std::vector<int>& s, auto makeChild) -> Routine {
        co_await makeChild(s);
        s.push_back(3);
        throw std::runtime_error("late failure");
    }(seen, child));
    // Awaiting the child runs it straight away up to its own wait, within the same startRoutine()
    // call.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    step();
    // The parent goes on in the frame in which the child ends. Its exception ends the routine but
    // doesn't escape from step().
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RoutineScheduler::runningCount(), 0u);
}

}  // namespace engine::test
