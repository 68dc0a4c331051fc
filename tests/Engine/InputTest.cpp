/*
 * Feeds pointer, wheel and back key input to the engine and checks which component hears what, in
 * which order and in which frame. Input calls only queue events; step() runs the frame whose input
 * phase delivers them, handlers write to the journal, and take() reads it. A test that checks the
 * journal before stepping therefore sees nothing. The fixture provides two touch targets side by
 * side, and tests add children, covers or further handlers to them.
 */
#include "Engine/Input.h"

#include <stdexcept>

#include "Engine/CanvasGroup.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

// Records the pointer events it receives as "tag:down@x", "tag:up@x", "tag:click@x".
class Pointer : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::string tag;
    bool throwOnDown = false;
    explicit Pointer(std::string t = "p") : tag(std::move(t)) {}
    // The line is written before the throw, so a failing handler still leaves its "down" in the
    // journal.
    void onPointerDown(const PointerEvent& e) override {
        log("down", e);
        if (throwOnDown) throw std::runtime_error("down failed");
    }
    void onPointerUp(const PointerEvent& e) override { log("up", e); }
    void onPointerClick(const PointerEvent& e) override { log("click", e); }

private:
    void log(const char* what, const PointerEvent& e) {
        // The x is cut to a whole number, so tests use whole coordinates.
        journal().push_back(tag + ":" + what + "@" + std::to_string(static_cast<int>(e.position.x)));
    }
};

// Handles clicks but neither down nor up, so the three events of one click can end at different
// objects.
class ClickOnly : public Component, public PointerClickHandler {
public:
    void onPointerClick(const PointerEvent&) override { journal().push_back("clickOnly"); }
};

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = makeCanvas("canvas");
        // "left" spans x -100..0, "right" 0..100 (both sides of x = 0 belong to "right", drawn later).
        left = makeImage("left", canvas, {-50, 0}, {100, 100});
        right = makeImage("right", canvas, {50, 0}, {100, 100});
        left->addComponent<Pointer>("L");
        right->addComponent<Pointer>("R");
    }
    SceneObject* canvas = nullptr;
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
};

TEST_F(InputTest, EventsWaitForTheInputPhase) {
    Input::click({-50, 0});
    EXPECT_TRUE(journal().empty());
    // A click is queued as two events, down and up; the third line, the click, arises at delivery
    // when both fall on the same target.
    EXPECT_EQ(Input::queuedCount(), 2u);
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"L:down@-50", "L:up@-50", "L:click@-50"}));
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(InputTest, PressSequences) {
    struct Case {
        const char* name;
        std::function<void()> inject;
        std::vector<std::string> expected;
    };
    // The number after @ is where the event took place, not where its receiver lies. A press at
    // -50 released at 50 gives "L:up@50": the up goes to the pressed object with the release
    // point. A second down by the same finger first ends the earlier press at the new point, hence
    // "L:up@50" before "R:down@50".
    const std::vector<Case> cases = {
        {"released on another target: up to the pressed one, no click",
         [] { Input::pointerDown({-50, 0}); Input::pointerUp({50, 0}); }, {"L:down@-50", "L:up@50"}},
        {"released on nothing", [] { Input::pointerDown({50, 0}); Input::pointerUp({500, 0}); }, {"R:down@50", "R:up@500"}},
        {"pressed on nothing, released on a target: up only",
         [] { Input::pointerDown({500, 0}); Input::pointerUp({50, 0}); }, {}},
        {"up without a down goes under the point", [] { Input::pointerUp({50, 0}); }, {"R:up@50"}},
        {"down twice: the first press is released without a click",
         [] { Input::pointerDown({-50, 0}); Input::pointerDown({50, 0}); Input::pointerUp({50, 0}); },
         {"L:down@-50", "L:up@50", "R:down@50", "R:up@50", "R:click@50"}},
        {"two fingers with multi-touch on",
         [] {
             Input::pointerDown({-50, 0}, 0);
             Input::pointerDown({50, 0}, 1);
             Input::pointerUp({50, 0}, 1);
             Input::pointerUp({-50, 0}, 0);
         },
         {"L:down@-50", "R:down@50", "R:up@50", "R:click@50", "L:up@-50", "L:click@-50"}},
        {"second finger dropped with multi-touch off",
         [] {
             Input::setMultiTouch(false);
             Input::pointerDown({-50, 0}, 0);
             Input::pointerDown({50, 0}, 1);
             Input::pointerUp({50, 0}, 1);
             Input::pointerUp({-50, 0}, 0);
             // Finger 1 counts again here, because finger 0 has been lifted by then: with
             // multi-touch off only a finger beside another held one is dropped.
             Input::click({50, 0}, 1);
         },
         {"L:down@-50", "L:up@-50", "L:click@-50", "R:down@50", "R:up@50", "R:click@50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One case turns multi-touch off, so each case sets it anew.
        Input::setMultiTouch(true);
        c.inject();
        step();
        EXPECT_EQ(take(), c.expected);
        Input::pointerUp({1000, 1000}, 0);  // ends any press left over
        step();
        take();
    }
}

TEST_F(InputTest, EventBubblesToTheNearestParentHandler) {
    // Placed at the centre of "right", so the child and its own child both lie under canvas x 50
    // and the innermost image is the one hit.
    SceneObject* child = makeImage("child", right, {0, 0}, {20, 20});
    makeImage("grandchild", child, {0, 0}, {10, 10});
    child->addComponent<ClickOnly>();
    Input::click({50, 0});
    step();
    // Down and up have no handler on the grandchild or child and go to "right"; the click stops at "child".
    EXPECT_EQ(take(), (std::vector<std::string>{"R:down@50", "R:up@50", "clickOnly"}));

    // A disabled handler is passed over, and the click climbs on to "right" like the down and up.
    child->getComponent<ClickOnly>()->setEnabled(false);
    Input::click({50, 0});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"R:down@50", "R:up@50", "R:click@50"}));
}

TEST_F(InputTest, TouchTargetWithoutHandlerSwallowsTheEvent) {
    // A sibling of "right" and not its child, so the search for a handler goes from the cover up
    // to the canvas and never meets "right".
    makeImage("cover", canvas, {50, 0}, {20, 20});
    Input::click({50, 0});
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(InputTest, ClickLostWhenTheTargetChangesBeforeTheUp) {
    Input::pointerDown({50, 0});
    step();
    // Disabled between down and up: the pressed component gets neither the up nor the click.
    right->getComponent<Pointer>()->setEnabled(false);
    Input::pointerUp({50, 0});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"R:down@50"}));

    right->getComponent<Pointer>()->setEnabled(true);
    Input::pointerDown({50, 0});
    step();
    // The same with the target gone. The extra frame lets the destruction finish before the up
    // arrives.
    SceneObject::destroy(right);
    step();
    Input::pointerUp({50, 0});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"R:down@50"}));
}

TEST_F(InputTest, ThrowingHandlerIsCountedAndLaterEventsArrive) {
    left->getComponent<Pointer>()->throwOnDown = true;
    Input::click({-50, 0});
    Input::click({50, 0});
    step();
    // Only the failed call is counted. The press survives it, since the up and click of the same
    // target still follow.
    EXPECT_EQ(Runtime::handlerErrors(), 1u);
    EXPECT_EQ(take(), (std::vector<std::string>{"L:down@-50", "L:up@-50", "L:click@-50", "R:down@50", "R:up@50",
                                                "R:click@50"}));
}

TEST_F(InputTest, EventInjectedDuringDeliveryWaitsAFrame) {
    class Reinjector : public Component, public PointerClickHandler {
    public:
        void onPointerClick(const PointerEvent& e) override {
            journal().push_back("click");
            // Were this delivered in the same frame, each click would queue the next and the frame
            // would never end. Waiting gives one click per step.
            Input::click(e.position);
        }
    };
    // Lies above "left" and "right", whose images reach only to y 50, so nothing else receives the
    // click.
    SceneObject* o = makeImage("again", canvas, {0, 200}, {10, 10});
    o->addComponent<Reinjector>();
    Input::click({0, 200});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"click"}));
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"click"}));
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    class Poller : public Component {
    protected:
        void onFrame() override { journal().push_back(Input::backKeyDown() ? "down" : "-"); }
    };
    SceneObject::create("poller")->addComponent<Poller>();
    step();
    Input::pressBackKey();
    Input::pressBackKey();
    // The press waits for the input phase, so it cannot be seen before the next step. Two presses
    // before that step make a single "down".
    EXPECT_FALSE(Input::backKeyDown());
    step(3);
    EXPECT_EQ(take(), (std::vector<std::string>{"-", "down", "-", "-"}));
}

TEST_F(InputTest, HookRunsBeforeDeliveryAndResetClearsInput) {
    Runtime::setPhaseHook(FramePhase::Input, [] { Input::click({50, 0}); });
    step();
    // The hook would queue another click in every later frame if it stayed.
    Runtime::setPhaseHook(FramePhase::Input, {});
    EXPECT_EQ(take(), (std::vector<std::string>{"R:down@50", "R:up@50", "R:click@50"}));

    Input::pressBackKey();
    // Left in the queue on purpose: there is no step before the reset, so the reset has a pending
    // event to drop.
    Input::pointerDown({0, 0});
    Input::setMultiTouch(false);
    Input::vibrate();
    Input::vibrate();
    EXPECT_EQ(Input::vibrationCount(), 2);
    Runtime::reset();
    EXPECT_EQ(Input::queuedCount(), 0u);
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_EQ(Input::vibrationCount(), 0);
    // A frame is run because a back key press that outlived the reset would only show in the next
    // input phase.
    step();
    EXPECT_FALSE(Input::backKeyDown());
}

}  // namespace engine::test

namespace engine::test {

// Records drags and scrolls as "begin@x+dx", "drag@x+dx", "end@x+dx", "scroll+dy".
class Dragged : public Component, public DragHandler, public ScrollHandler {
public:
    void onBeginDrag(const PointerEvent& e) override { log("begin", e); }
    void onDrag(const PointerEvent& e) override { log("drag", e); }
    void onEndDrag(const PointerEvent& e) override { log("end", e); }
    void onScroll(const PointerEvent& e) override {
        journal().push_back("scroll+" + std::to_string(static_cast<int>(e.delta.y)));
    }

private:
    static void log(const char* what, const PointerEvent& e) {
        // A negative delta keeps its sign after the plus: 10 to the left reads "+-10".
        journal().push_back(std::string(what) + "@" + std::to_string(static_cast<int>(e.position.x)) + "+" +
                            std::to_string(static_cast<int>(e.delta.x)));
    }
};

TEST_F(InputTest, DragsBeginPastTheThresholdAndTakeTheClick) {
    // Only "right" gets the drag handler; "left" serves for the case without one.
    right->addComponent<Dragged>();
    struct Case {
        const char* name;
        std::function<void()> inject;
        std::vector<std::string> expected;
    };
    // Deltas run from the previous pointer position, not from the press. Down at 50, moves to 54
    // and 70: the first is too short, and the second begins the drag with 70 - 54 = 16 and reports
    // the same step as its first drag. The move to 60 gives -10, and the up at 60 ends with 0. In
    // the last case a move of 40 still ends in a click, because "left" has no drag handler to take
    // it.
    const std::vector<Case> cases = {
        {"a small wobble stays a click",
         [] { Input::pointerDown({50, 0}); Input::pointerMove({55, 0}); Input::pointerUp({55, 0}); },
         {"R:down@50", "R:up@55", "R:click@55"}},
        {"past the threshold: begin, drags with deltas, end, no click",
         [] {
             Input::pointerDown({50, 0});
             Input::pointerMove({54, 0});
             Input::pointerMove({70, 0});
             Input::pointerMove({60, 0});
             Input::pointerUp({60, 0});
         },
         {"R:down@50", "begin@70+16", "drag@70+16", "drag@60+-10", "R:up@60", "end@60+0"}},
        {"the drag follows the pointer off its target",
         [] { Input::pointerDown({50, 0}); Input::pointerMove({-50, 0}); Input::pointerUp({-60, 0}); },
         {"R:down@50", "begin@-50+-100", "drag@-50+-100", "R:up@-60", "end@-60+-10"}},
        {"moves without a press and drags of a target without a handler do nothing",
         [] {
             Input::pointerMove({50, 0});
             Input::pointerDown({-50, 0});
             Input::pointerMove({-90, 0});
             Input::pointerUp({-90, 0});
         },
         {"L:down@-50", "L:up@-90", "L:click@-90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.inject();
        step();
        EXPECT_EQ(take(), c.expected);
    }
    // The position outlasts the release and is that of the last event of the last case.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{-90, 0}));
}

TEST_F(InputTest, WheelGoesToTheScrollHandlerUnderThePoint) {
    right->addComponent<Dragged>();
    Input::scroll({50, 0}, {0, 3});
    Input::scroll({-50, 0}, {0, 5});  // no scroll handler there
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"scroll+3"}));
}

}  // namespace engine::test
