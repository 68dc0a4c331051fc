#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Ui/BackPressListener.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
}  // namespace engine

namespace Quorin {

// The notices a popup sends to its listener and to onPopupAction.
enum class PopupAction { None = 0, PreOpen = 1, PreClose = 2, Closed = 3 };

// Base of every screen, dialog and notice above a scene's own interface. The popup hub creates or
// reuses the popup's object, activates it and calls Open; closing is the popup's own business.
//
// Timings, all on game time (the time scale applies):
//   Open          frame N: touch blocker on, dim background created (fades in over 0.3 s), popup
//                 moved on top, routines stopped (a close under way is abandoned), open state
//                 played; PreOpen in frame N+1, so a listener set right after the show call, and
//                 data the hub passes after Open, are in place for it.
//   Close         PreClose at once. With an animation controller: close state played, dim
//                 background fades out over 0.2 s, Closed 0.3 s later. Without one: Closed in the
//                 next frame. At the end: dim background destroyed, closeCallback, the popup
//                 listener (Closed), onClosedListener, onPopupAction(Closed), the hub's blocker
//                 check, then the object is destroyed (destroyOnHide) or deactivated.
//   Reopen        Open during a close abandons the rest of the close, also when it happens inside
//                 one of the close's own callbacks; the old dim background is kept and fades back in.
//
// A close asked while one is under way is ignored: each close sends PreClose and Closed once.
// Each callback is cleared before it runs, so one set again from inside it is kept for the next
// close. While active the popup is on the back-key stack (the most recently enabled on top); one
// dropped by a back press and opened again before it was hidden goes back on, on top.
//
// Trace lines: "popup open: <Class>" at every Open, "popup close: <Class>" when a close starts.
class Popup : public engine::Component, public BackPressListener {
public:
    static constexpr std::string_view kStateOpen = "Open";
    static constexpr std::string_view kStateClose = "Close";
    static constexpr std::string_view kDimBackgroundName = "DimBackground";
    static constexpr float kDimFadeInSeconds = 0.3f;
    static constexpr float kDimFadeOutSeconds = 0.2f;
    static constexpr double kAnimatedCloseSeconds = 0.3;

    // Authored per template.
    engine::Color backgroundColor{0, 0, 0, 230.0f / 255.0f};
    // The popup brings its own backdrop: no dim background is made for it.
    bool hasPrivateBackground = false;
    // A touch on the dim background closes the popup.
    bool hideOnTouchOut = false;
    // Destroyed at the end of closing; otherwise only deactivated, to be opened again.
    bool destroyOnHide = true;
    // Read by the popup hub: never cached.
    bool preventCaching = false;

    // Called by the hub after it activated the object.
    virtual void Open();
    void Close();
    // `onClosed` runs at the end of this close, before the listeners.
    void Close(std::function<void()> onClosed);
    // Runs once at the end of the next close, then is cleared.
    void setOnClosedListener(std::function<void()> onClosed);
    // Receives PreOpen, PreClose and Closed; cleared after Closed.
    void setPopupListener(std::function<void(PopupAction)> listener);

    // The base starts closing and returns true.
    bool onBackPress() override;

    // True from the start of a close until its end, and after an Open until the next frame's
    // PreOpen.
    bool isAnimating() const { return state_->isAnimating; }
    // A close has started and has neither ended nor been abandoned by an Open.
    bool isClosing() const { return state_->isClosing; }
    // While open (and while closing, until the end): the dim background's object; else none.
    engine::SceneObject* dimBackground() const;

    // The popup's class name, as traced.
    const std::string& className() const;

protected:
    // Registers with the back-key handler. Derived classes call this first.
    void onEnable() override;
    // Called by Open when the object has no animation controller.
    virtual void onOpenWithoutAnimator() {}
    // The last step of closing: destroys or deactivates the object.
    virtual void disablePopup();
    // Right after the popup listener, with PreOpen, PreClose and Closed.
    virtual void onPopupAction(PopupAction /*action*/) {}
    // Removes the popup from the back-key handler.
    void onDisable() override;
    // Begins the close routine with no wait.
    virtual void closeWithoutAnimator();
    // A popup removed while its dim background lives takes it along.
    void onDestroy() override;

private:
    struct RunState {
        engine::Handle<engine::SceneObject> dimBackground;
        engine::Handle<engine::Image> dimImage;
        std::function<void(PopupAction)> popupListener;
        std::function<void()> onClosedListener;
        std::function<void()> closeCallback;
        std::uint64_t openCount = 0;  // bumped by Open: a close of an older opening stops
        bool isAnimating = false;
        bool isClosing = false;
    };

    void startClosing();
    void createDimBackground();
    void fadeDim(float alpha, float seconds);
    void notify(PopupAction action);
    engine::Animator* animator() const;
    static engine::Routine callbackPreOpen(Popup* self);
    static engine::Routine closeRoutine(Popup* self, double wait, std::uint64_t openCount);

    engine::FreshOnCopy<RunState> state_;
};

}  // namespace Quorin
