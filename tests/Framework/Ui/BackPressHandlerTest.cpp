/*
 * Exercises a static stack of back key listeners, first with plain listeners and then with real
 * popups. A press goes to the top entry, which is dropped if it reports the press as handled and
 * kept if it refuses. Popups join the stack when shown and leave it as soon as a back press starts
 * their close. Some tests call the static dispatch directly, others queue a key press and run a
 * frame so that the component delivers it.
 */
#include "Framework/Ui/BackPressHandler.h"

#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "Popup/PopupStory.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {

namespace {

// Answers the back key as told and counts the presses it got.
class Answer : public BackPressListener {
public:
    explicit Answer(bool handles) : handles(handles) {}
    bool onBackPress() override {
        ++presses;
        return handles;
    }
    bool handles;
    int presses = 0;
};

// A listener that is also a component, so the engine can destroy it while the stack still lists
// it. The plain listener above has no such lifetime.
class AnswerComponent : public engine::Component, public BackPressListener {
public:
    bool onBackPress() override {
        ++presses;
        return true;
    }
    int presses = 0;
};

class BackPressHandlerTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The stack is static and outlives a test, so entries left by an earlier one would disturb
        // the counts here.
        clearStack();
    }
    void TearDown() override {
        // Emptied before the base tear-down, while the listeners still on the stack have their
        // fixture around them.
        clearStack();
        PopupTest::TearDown();
    }
    static void clearStack() {
        while (BackPressListener* l = BackPressHandler::top()) BackPressHandler::removeListener(l);
    }
};

}  // namespace

TEST_F(BackPressHandlerTest, OnlyTheTopListenerIsAskedAndAHandledOneIsDropped) {
    Answer a(true), b(true);
    BackPressHandler::addListener(&a);
    BackPressHandler::addListener(&b);
    BackPressHandler::onBackPress();
    EXPECT_EQ(b.presses, 1);
    EXPECT_EQ(a.presses, 0);
    // The first press dropped b, so this one reaches a without any explicit removal.
    BackPressHandler::onBackPress();
    EXPECT_EQ(a.presses, 1);
    EXPECT_EQ(BackPressHandler::listenerCount(), 0u);
    BackPressHandler::onBackPress();  // nobody left: nothing happens
    EXPECT_EQ(a.presses + b.presses, 2);
}

TEST_F(BackPressHandlerTest, ARefusingListenerStaysOnTopAndSwallowsEveryPress) {
    Answer below(true), refusing(false);
    BackPressHandler::addListener(&below);
    BackPressHandler::addListener(&refusing);
    for (int i = 0; i < 3; ++i) BackPressHandler::onBackPress();
    EXPECT_EQ(refusing.presses, 3);
    EXPECT_EQ(below.presses, 0);
    EXPECT_EQ(BackPressHandler::top(), &refusing);
}

TEST_F(BackPressHandlerTest, RegisteringTwiceKeepsTheFirstPlace) {
    Answer a(true), b(true);
    BackPressHandler::addListener(&a);
    BackPressHandler::addListener(&b);
    // Registering a again must neither add a third entry nor lift it above b.
    BackPressHandler::addListener(&a);
    EXPECT_EQ(BackPressHandler::listenerCount(), 2u);
    EXPECT_EQ(BackPressHandler::top(), &b);
    BackPressHandler::removeListener(&b);
    BackPressHandler::removeListener(&b);  // absent: nothing
    EXPECT_EQ(BackPressHandler::top(), &a);
}

TEST_F(BackPressHandlerTest, TheComponentDispatchesEachKeyPressOnce) {
    SceneObject::create("Handler")->addComponent<BackPressHandler>();
    Answer refusing(false);
    BackPressHandler::addListener(&refusing);
    engine::Input::pressBackKey();
    EXPECT_EQ(refusing.presses, 0) << "the press waits for the input phase";
    step();
    EXPECT_EQ(refusing.presses, 1);
    // Further frames without a new key press must not repeat the dispatch, even though the
    // refusing listener is still on top.
    step(3);
    EXPECT_EQ(refusing.presses, 1);
}

TEST_F(BackPressHandlerTest, AListenerRemovedWithoutItsHandlersIsNeverCalled) {
    auto* gone = SceneObject::create("Listener")->addComponent<AnswerComponent>();
    BackPressHandler::addListener(gone);
    // The stack still holds an entry for the destroyed component at this point. The dispatch has
    // to notice that and drop the entry instead of calling through it.
    engine::Runtime::reset();  // removes the object without its disable handler
    BackPressHandler::onBackPress();
    EXPECT_EQ(BackPressHandler::listenerCount(), 0u);
}

TEST_F(BackPressHandlerTest, BackKeyClosesTheTopPopupAndASecondPressReachesTheOneBelow) {
    SceneObject::create("Handler")->addComponent<BackPressHandler>();
    // The second argument gives the popup an animated close, which keeps it closing for several
    // frames. That leaves time for a second press during the close.
    auto* a = makePopup("A", true);
    auto* b = makePopup("B", true);
    show(a);
    show(b);
    step();
    engine::Input::pressBackKey();
    step();
    EXPECT_TRUE(b->isClosing());
    EXPECT_FALSE(a->isClosing());
    engine::Input::pressBackKey();  // B is still closing
    step();
    EXPECT_TRUE(a->isClosing());
}

TEST_F(BackPressHandlerTest, ARefusingPopupStaysOpenAndOnTop) {
    SceneObject::create("Handler")->addComponent<BackPressHandler>();
    auto* below = makePopup("Below");
    auto* story = makePopup<PopupStory>("Story");
    show(below);
    show(story);
    // Two presses show that the refusal is not used up by the first one and that nothing leaks to
    // the popup below.
    for (int i = 0; i < 2; ++i) {
        engine::Input::pressBackKey();
        step();
    }
    EXPECT_FALSE(story->isClosing());
    EXPECT_FALSE(below->isClosing());
    EXPECT_EQ(BackPressHandler::top(), story);
}

TEST_F(BackPressHandlerTest, APopupClosedByTheBackKeyAndReopenedIsBackOnTop) {
    const struct {
        const char* name;
        bool animated;
        bool fromClosedListener;
    } cases[] = {
        {"reopened during its animated close", true, false},
        {"reopened from its own closed listener", false, true},
        {"reopened from its closed listener after an animated close", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup below stays open at the end of a round and keeps its entry. Without this the
        // final count of 1 would be 2 in the next round.
        clearStack();
        auto* below = makePopup("Below");
        auto* p = makePopup("P", c.animated);
        // The object has to survive its close, since the same popup is opened again.
        p->destroyOnHide = false;
        show(below);
        show(p);
        step();
        // Here the reopen runs inside the closed notification, so the popup must cope with being
        // opened while its own close is just finishing.
        if (c.fromClosedListener) p->setOnClosedListener([p] { p->Open(); });
        BackPressHandler::onBackPress();
        ASSERT_TRUE(p->isClosing());
        // In the listener cases the reopen happens during these frames: 40 let an animated close
        // run out, 2 are enough without animation. In the other case the popup is opened by hand
        // in the middle of its close.
        if (c.fromClosedListener)
            step(c.animated ? 40 : 2);
        else
            p->Open();
        step();
        ASSERT_TRUE(p->owner()->activeSelf());
        EXPECT_FALSE(p->isClosing());
        EXPECT_EQ(BackPressHandler::top(), p);
        BackPressHandler::onBackPress();
        EXPECT_TRUE(p->isClosing()) << "the next press closes the reopened popup";
        EXPECT_FALSE(below->isClosing());
        // This time nothing reopens the popup, unless its listener does so after the frames
        // counted here; the stack must be back to the one below.
        step(40);
        EXPECT_EQ(BackPressHandler::top(), below);
        EXPECT_EQ(BackPressHandler::listenerCount(), 1u);
    }
}

TEST_F(BackPressHandlerTest, APopupIsListedExactlyWhileActive) {
    auto* p = makePopup("A");
    p->destroyOnHide = false;
    EXPECT_EQ(BackPressHandler::listenerCount(), 0u);
    show(p);
    EXPECT_EQ(BackPressHandler::top(), p);
    step();
    BackPressHandler::onBackPress();
    EXPECT_EQ(BackPressHandler::listenerCount(), 0u) << "dropped at once, while still closing";
    step();
    EXPECT_FALSE(p->owner()->activeSelf());
    show(p);
    EXPECT_EQ(BackPressHandler::top(), p);
}

}  // namespace Quorin::test
