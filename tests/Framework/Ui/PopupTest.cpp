/*
 * Follows a popup through opening, closing, reopening and removal, with and without an animator.
 * Tests show a popup the way the hub does, step frames and compare the journal, where each notice
 * carries the frame it came in, so timing is checked to the frame. At 120 frames a second, a plain
 * close ends one frame later and an animated one after 36. Other tests cover the dim background,
 * the callbacks and the trace lines.
 */
#include "Framework/Ui/Popup.h"

#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/Input.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {

namespace {

// Journals its own hooks next to the listener's notices.
class PopupProbe : public Popup {
public:
    // Owned by the test. While it is null the hooks record nothing.
    std::vector<std::string>* journal = nullptr;

protected:
    void onPopupAction(PopupAction action) override {
        if (journal && action == PopupAction::Closed) journal->push_back("onPopupAction(Closed)");
    }
    void onOpenWithoutAnimator() override {
        if (journal) journal->push_back("onOpenWithoutAnimator");
    }
};

// Gives -1 when there is no dim background, a value no alpha takes, so a missing one is not
// mistaken for a fully faded one.
float dimAlpha(const Popup* p) {
    SceneObject* bg = p->dimBackground();
    return bg ? bg->getComponent<engine::Image>()->alphaMultiplier : -1.0f;
}

}  // namespace

TEST_F(PopupTest, WithoutAnimatorPreOpenComesNextFrameAndCloseEndsOneFrameLater) {
    auto* p = makePopup("A");
    step();
    show(p);
    listen(p);  // set right after the show call, still in time for PreOpen
    const auto opened = frame();
    EXPECT_TRUE(takeEvents().empty());

    step();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{at("PreOpen", opened + 1)});
    EXPECT_FALSE(p->isAnimating());

    step(40);  // the dim background has faded in
    const float fadedIn = dimAlpha(p);
    // Handles are used because the close destroys both the popup and its dim background. The image
    // is still there when the closed listener reads it, and gone by the end of the frame.
    engine::Handle<engine::Image> dim(p->dimBackground()->getComponent<engine::Image>());
    float alphaAtClosed = -1;
    p->setOnClosedListener([&] { alphaAtClosed = dim->alphaMultiplier; });
    engine::Handle<Popup> alive(p);

    p->Close();
    const auto closed = frame();
    EXPECT_TRUE(p->isAnimating());
    EXPECT_EQ(takeEvents(), std::vector<std::string>{at("PreClose", closed)});

    step();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{at("Closed", closed + 1)});
    EXPECT_FLOAT_EQ(alphaAtClosed, fadedIn) << "without an animator the dim background is not faded";
    EXPECT_FALSE(alive) << "destroyed on hide by default";
    EXPECT_FALSE(dim);
}

TEST_F(PopupTest, WithAnimatorCloseWaitsPointThreeSecondsWhileTheDimFadesOut) {
    auto* p = makePopup("A", true);
    show(p);
    listen(p);
    step(40);
    takeEvents();
    p->Close();
    const auto closed = frame();
    EXPECT_EQ(p->getComponent<engine::Animator>()->currentStateName(), Popup::kStateClose);

    // 0.2 s is 24 frames, plus one for the tween to start.
    step(25);  // 0.2 s and the tween's first-frame start
    EXPECT_FLOAT_EQ(dimAlpha(p), 0.0f);
    step(10);  // 35 frames: not yet 0.3 s
    EXPECT_EQ(takeEvents(), std::vector<std::string>{at("PreClose", closed)});
    EXPECT_TRUE(p->isAnimating());
    step();
    // 0.3 s at 120 frames a second is 36 frames: 25 and 10 stepped above, and this last one.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{at("Closed", closed + 36)});
}

TEST_F(PopupTest, DimBackgroundSitsUnderThePopupAndFadesToItsColoursAlpha) {
    // A sibling made beforehand shows that the dim goes directly below the popup, not to the
    // bottom of the canvas.
    engine::test::makeImage("SceneUi", canvas, {0, 0}, {10, 10});
    auto* p = makePopup("A");
    p->backgroundColor = {0.2f, 0.1f, 0, 0.5f};
    show(p);
    SceneObject* bg = p->dimBackground();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->parent(), canvas);
    EXPECT_EQ(canvas->childCount() - 1, p->owner()->siblingIndex());
    EXPECT_EQ(canvas->childCount() - 2, bg->siblingIndex());
    EXPECT_EQ(bg->rect().size, canvas->getComponent<engine::Canvas>()->size());
    auto* image = bg->getComponent<engine::Image>();
    EXPECT_EQ(image->color, p->backgroundColor);
    // The image takes the full colour at once; the fade runs on the multiplier, from 0 up to the
    // colour's alpha of 0.5.
    EXPECT_FLOAT_EQ(image->alphaMultiplier, 0.0f);
    step(19);
    EXPECT_GT(image->alphaMultiplier, 0.0f);
    EXPECT_LT(image->alphaMultiplier, 0.5f);
    step(19);
    EXPECT_FLOAT_EQ(image->alphaMultiplier, 0.5f);
}

// With no dim background there is nothing to receive the outside touch, so hideOnTouchOut has no
// effect.
TEST_F(PopupTest, PrivateBackgroundMakesNoDimAndTouchOutThenDoesNothing) {
    auto* p = makePopup("A");
    p->hasPrivateBackground = true;
    p->hideOnTouchOut = true;
    show(p);
    listen(p);
    step();
    EXPECT_EQ(p->dimBackground(), nullptr);
    engine::Input::click({0, 0});
    step(3);
    EXPECT_FALSE(p->isClosing());
}

TEST_F(PopupTest, TouchOnTheDimClosesOnceEvenWhenTouchedAgainWhileClosing) {
    auto* p = makePopup("A", true);
    p->hideOnTouchOut = true;
    show(p);
    listen(p);
    step(40);
    takeEvents();
    engine::Input::click({0, 0});
    // The click is handled in the next frame, so the close is counted from there.
    step();
    const auto touched = frame();
    EXPECT_TRUE(p->isClosing());
    engine::Input::click({100, 100});
    step(5);
    step(40);
    // Closed still comes 36 frames after the first touch, so the second one neither restarts the
    // wait nor adds a notice.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{at("PreClose", touched), at("Closed", touched + 36)}));
}

// A close asked while one runs is ignored: each notice and callback comes once.
TEST_F(PopupTest, SecondCloseDuringACloseIsIgnored) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "plain");
        auto* p = makePopup("A", animated);
        show(p);
        listen(p);
        step();
        takeEvents();
        int first = 0, second = 0;
        p->Close([&] { ++first; });
        p->Close([&] { ++second; });
        EXPECT_TRUE(p->onBackPress()) << "the back key counts as handled";
        // Long enough for either kind of close, 1 frame plain or 36 animated.
        step(40);
        EXPECT_EQ(first, 1);
        // The ignored call's callback is dropped, not kept for later.
        EXPECT_EQ(second, 0);
        auto got = takeEvents();
        ASSERT_EQ(got.size(), 2u);
        // Only the start of each entry is compared, as the frame after the "@" differs between the
        // two rounds.
        EXPECT_EQ(got[0].rfind("PreClose", 0), 0u);
        EXPECT_EQ(got[1].rfind("Closed", 0), 0u);
    }
}

TEST_F(PopupTest, ReopenDuringACloseAbandonsItAndBringsTheDimBack) {
    auto* p = makePopup("A", true);
    show(p);
    listen(p);
    step(40);
    bool callbackRan = false, closedListenerRan = false;
    p->Close([&] { callbackRan = true; });
    p->setOnClosedListener([&] { closedListenerRan = true; });
    // At 25 of 36 frames the dim has faded out but the close has not ended.
    step(25);
    SceneObject* bg = p->dimBackground();
    EXPECT_FLOAT_EQ(dimAlpha(p), 0.0f);
    takeEvents();

    p->Open();
    const auto reopened = frame();
    EXPECT_TRUE(p->isAnimating()) << "until the next PreOpen";
    step();
    EXPECT_FALSE(p->isAnimating());
    // Goes well past the frame where the abandoned close would have ended, so a leftover timer
    // would show as a Closed notice or a hidden popup.
    step(60);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{at("PreOpen", reopened + 1)});
    EXPECT_FALSE(callbackRan);
    EXPECT_FALSE(closedListenerRan);
    EXPECT_TRUE(p->owner()->activeSelf());
    EXPECT_EQ(p->dimBackground(), bg) << "the old dim background is kept";
    EXPECT_FLOAT_EQ(dimAlpha(p), p->backgroundColor.a);
}

TEST_F(PopupTest, EndOfCloseRunsCallbacksInOrderAndEachOnlyOnce) {
    auto* p = makePopup<PopupProbe>("A");
    std::vector<std::string> order;
    p->journal = &order;
    p->destroyOnHide = false;
    show(p);
    // This hook runs inside Open itself, before any frame has passed.
    EXPECT_EQ(order, std::vector<std::string>{"onOpenWithoutAnimator"});
    order.clear();
    p->setPopupListener([&](PopupAction a) {
        if (a == PopupAction::Closed) order.push_back("listener(Closed)");
    });
    p->setOnClosedListener([&] { order.push_back("onClosedListener"); });
    step();
    p->Close([&] { order.push_back("closeCallback"); });
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"closeCallback", "listener(Closed)", "onClosedListener",
                                               "onPopupAction(Closed)"}));
    EXPECT_FALSE(p->owner()->activeSelf()) << "kept for reuse, deactivated";
    EXPECT_FALSE(p->isAnimating());

    // Reused and closed again: the callbacks were spent.
    order.clear();
    show(p);
    step();
    // Closed without a callback. The popup listener is spent along with the other two, so only the
    // class's own hooks are journalled.
    p->Close();
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"onOpenWithoutAnimator", "onPopupAction(Closed)"}));
}

// The next popup of a queue may be the same one, opened from the closing popup's own listener:
// it must stay open, and the listener it was given must run at its own close.
TEST_F(PopupTest, ReopenedFromItsOwnClosedListenerStaysOpen) {
    auto* p = makePopup("A");
    engine::Handle<Popup> alive(p);
    int secondClosed = 0;
    show(p);
    step();
    // The listener has to be taken out before it is called: clearing it afterwards would lose the
    // one set in here. The rest of the close must also notice the reopening, or it would destroy
    // the popup it just brought back.
    p->setOnClosedListener([&] {
        p->Open();
        p->setOnClosedListener([&] { ++secondClosed; });
    });
    p->Close();
    // One frame ends the close and reopens the popup; the next brings its PreOpen and ends the
    // animating state.
    step(2);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(p->owner()->activeSelf());
    EXPECT_FALSE(p->isAnimating());
    ASSERT_NE(p->dimBackground(), nullptr) << "the reopened popup has a backdrop";
    p->Close();
    step();
    EXPECT_EQ(secondClosed, 1);
    EXPECT_FALSE(alive);
}

TEST_F(PopupTest, RemovedWhileOpenItTakesItsDimBackgroundAlong) {
    auto* p = makePopup("A");
    show(p);
    step();
    // The dim is a sibling of the popup under the canvas, not its child, so destroying the popup's
    // object does not remove it by itself.
    engine::Handle<SceneObject> bg(p->dimBackground());
    SceneObject::destroy(p->owner());
    step();
    EXPECT_FALSE(bg);
}

TEST_F(PopupTest, CloseOfAClosedPopupDoesNothing) {
    auto* p = makePopup("A");
    p->destroyOnHide = false;
    listen(p);
    // The popup was never shown, so there is no open state to leave and no PreClose is sent.
    p->Close();
    step();
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_FALSE(p->isAnimating());
}

TEST_F(PopupTest, TracesEveryOpenAndClose) {
    auto* p = makePopup<PopupProbe>("A");
    p->destroyOnHide = false;
    show(p);
    step();
    p->Close();
    step();
    show(p);
    // Lines carry the class name, not the object's name "A". The last one is there without a step,
    // as Open writes it at once.
    EXPECT_EQ(traces, (std::vector<std::string>{"popup open: PopupProbe", "popup close: PopupProbe",
                                                "popup open: PopupProbe"}));
}

}  // namespace Quorin::test
