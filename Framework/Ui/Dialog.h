#pragma once

#include <memory>
#include <string>

#include "Engine/Object.h"
#include "Framework/Ui/DialogListener.h"
#include "Framework/Ui/Popup.h"

namespace engine {
class Text;
}

namespace Quorin {

// A popup with a title, a text and one or two buttons, opened by the popup hub, which fills it
// right after opening and hands its listener to the caller. The labels are the template's; the
// right one exists only in two-button templates.
//
// A click on a button runs its action at the click (then the dialog closes) or, when the
// listener says isCallbackOnClosed, at the end of the close, before the popup's own listeners.
// Each action runs at most once per setting: it is cleared when it runs. Whatever closed the
// dialog, onClosedCallback runs last, at the Closed notice. A dialog that is closing takes no
// more clicks, so of two buttons only the first clicked acts; a back press runs no button action.
class Dialog : public Popup {
public:
    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textContent;
    engine::Handle<engine::Text> textButtonLeft;
    engine::Handle<engine::Text> textButtonRight;

    // An empty title removes the title label for good (a reused dialog keeps none).
    void setText(const std::string& title, const std::string& content, const std::string& button,
                 std::shared_ptr<DialogListener> listener);
    void setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                 const std::string& buttonRight, std::shared_ptr<DialogListener> listener);
    void setListener(std::shared_ptr<DialogListener> listener) { listener_ = std::move(listener); }
    const std::shared_ptr<DialogListener>& listener() const { return listener_; }

    // The buttons' click handlers.
    void onClickButtonLeft();
    void onClickButtonRight();

protected:
    void onPopupAction(PopupAction action) override;

private:
    enum class Side { Left, Right };
    void onClickButton(Side side);
    static std::function<void()> takeAction(DialogListener& listener, Side side);

    std::shared_ptr<DialogListener> listener_;
};

}  // namespace Quorin
