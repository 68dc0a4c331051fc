/*
 * Opens a two-button dialog through the hub and checks what a click or the back key sets off, and
 * in which frame. Each test calls open(), which wires the notices, listeners and button actions to
 * one journal, then records the current frame as f and acts on the dialog. After a step the
 * drained journal is compared with entries stamped f or f + 1, so both the order and the frame of
 * an event matter.
 */
#include "Framework/Ui/Dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Button.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/DialogListener.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

class DialogTest : public HubTest {
protected:
    // A two-button dialog whose every notice, listener and action is journalled.
    std::shared_ptr<DialogListener> open(bool isCallbackOnClosed) {
        auto listener = hub->showDialogTwoButton("Title", "Sure?", "No", "Yes");
        // The show call hands back only the listener, so the dialog itself is looked up in the
        // hub's popup cache under its key.
        dialog = hub->popupCache().at(std::string(CanvasGlobal::kKeyDialogTwoButton))->getComponent<Dialog>();
        listen(dialog);
        // The dialog and the DialogListener each hold a closed callback of their own; different
        // journal names let the tests tell which of the two runs first.
        dialog->setOnClosedListener([this] { note("onClosedListener"); });
        listener->setActionOnLeftButtonClick([this] { note("left"); })
            .setActionOnRightButtonClick([this] { note("right"); })
            .setIsCallbackOnClosed(isCallbackOnClosed)
            .setOnClosedListener([this] { note("onClosedCallback"); });
        // Opening is finished and its entries drained here, so that a test's expected list starts
        // with its own click.
        step();
        takeEvents();  // PreOpen
        return listener;
    }
    // A click as the player makes it: through the template's button.
    void click(const std::string& button) {
        dialog->owner()->findChild("Panel/" + button)->getComponent<engine::Button>()->onClick.invoke();
    }

    // Set by open(); click() dereferences it, so open() must come first.
    Dialog* dialog = nullptr;
};

// The dialog templates close in the next frame (no animation controller).
TEST_F(DialogTest, ButtonActionsRunAtTheClickOrAtTheEndOfClosingInOrder) {
    struct Case {
        bool isCallbackOnClosed;
        const char* button;
        const char* action;
    };
    for (const Case& c : {Case{false, "ButtonLeft", "left"}, Case{false, "ButtonRight", "right"},
                          Case{true, "ButtonLeft", "left"}, Case{true, "ButtonRight", "right"}}) {
        SCOPED_TRACE(std::string(c.button) + (c.isCallbackOnClosed ? " deferred" : " at once"));
        auto listener = open(c.isCallbackOnClosed);
        const auto f = frame();
        click(c.button);
        step();
        std::vector<std::string> expected;
        if (c.isCallbackOnClosed) {
            // Deferred: the click in frame f only starts the close, and the action runs in f + 1,
            // ahead of the Closed notice and both closed callbacks.
            expected = {at("PreClose", f), at(c.action, f + 1), at("Closed", f + 1), at("onClosedListener", f + 1),
                        at("onClosedCallback", f + 1)};
        } else {
            // At once: the action runs inside the click, so it is journalled in frame f even
            // before PreClose.
            expected = {at(c.action, f), at("PreClose", f), at("Closed", f + 1), at("onClosedListener", f + 1),
                        at("onClosedCallback", f + 1)};
        }
        EXPECT_EQ(takeEvents(), expected);
        // Each of these two checks bites only for the button that was clicked; for the other
        // button the name comparison is false and the check passes whatever its action holds.
        EXPECT_FALSE(listener->button1Action && std::string(c.action) == "left") << "cleared once it ran";
        EXPECT_FALSE(listener->button2Action && std::string(c.action) == "right") << "cleared once it ran";
        EXPECT_TRUE(listener->onClosedCallback) << "kept";
        step();
    }
}

// Once a close has begun the dialog takes no clicks: only the first button clicked acts, once.
TEST_F(DialogTest, OnlyTheFirstClickActsWhileTheDialogCloses) {
    for (bool isCallbackOnClosed : {false, true}) {
        SCOPED_TRACE(isCallbackOnClosed);
        open(isCallbackOnClosed);
        const auto f = frame();
        // The handlers are called directly, all within frame f, so the second and third arrive
        // while the close is still under way.
        dialog->onClickButtonLeft();
        dialog->onClickButtonRight();
        dialog->onClickButtonLeft();
        step();
        std::vector<std::string> events = takeEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), at("left", isCallbackOnClosed ? f + 1 : f)), 1);
        for (const std::string& e : events) EXPECT_EQ(e.find("right"), std::string::npos) << e;
        EXPECT_EQ(std::count(events.begin(), events.end(), at("Closed", f + 1)), 1);
        step();
    }
}

// The dialog is opened in deferred mode, where a button action would appear at f + 1 before
// Closed; comparing the whole journal shows that neither action ran.
TEST_F(DialogTest, TheBackKeyClosesWithoutAButtonAction) {
    open(true);
    const auto f = frame();
    BackPressHandler::onBackPress();
    step();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{at("PreClose", f), at("Closed", f + 1),
                                                      at("onClosedListener", f + 1), at("onClosedCallback", f + 1)}));
}

}  // namespace
}  // namespace Quorin::test
