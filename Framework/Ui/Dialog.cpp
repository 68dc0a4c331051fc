#include "Framework/Ui/Dialog.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"

namespace Quorin {

void Dialog::setText(const std::string& title, const std::string& content, const std::string& button,
                     std::shared_ptr<DialogListener> listener) {
    if (title.empty()) {
        if (engine::Text* label = textTitle.get()) engine::SceneObject::destroy(label->owner());
        textTitle.reset();
    } else if (engine::Text* label = textTitle.get()) {
        label->text = title;
    }
    if (engine::Text* label = textContent.get()) label->text = content;
    if (engine::Text* label = textButtonLeft.get()) label->text = button;
    setListener(std::move(listener));
}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                     const std::string& buttonRight, std::shared_ptr<DialogListener> listener) {
    setText(title, content, buttonLeft, std::move(listener));
    if (engine::Text* label = textButtonRight.get()) label->text = buttonRight;
}

void Dialog::onClickButtonLeft() { onClickButton(Side::Left); }

void Dialog::onClickButtonRight() { onClickButton(Side::Right); }

std::function<void()> Dialog::takeAction(DialogListener& listener, Side side) {
    return std::exchange(side == Side::Left ? listener.button1Action : listener.button2Action, nullptr);
}

void Dialog::onClickButton(Side side) {
    // A second click while closing (either button) would run a second action.
    if (isClosing() || !owner()->activeInHierarchy()) return;
    if (listener_ && !listener_->isCallbackOnClosed) {
        if (auto action = takeAction(*listener_, side)) action();
        // The action may have closed the dialog itself.
        if (isClosing() || !owner()->activeInHierarchy()) return;
    }
    engine::Handle<Dialog> self(this);
    Close([self, side] {
        Dialog* dialog = self.get();
        if (!dialog) return;
        // The listener in place now, which a reopened dialog may have replaced.
        std::shared_ptr<DialogListener> listener = dialog->listener_;
        if (!listener || !listener->isCallbackOnClosed) return;
        if (auto action = takeAction(*listener, side)) action();
    });
}

void Dialog::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !listener_ || !listener_->onClosedCallback) return;
    // A copy: the callback may replace itself while it runs. It stays set.
    auto callback = listener_->onClosedCallback;
    callback();
}

}  // namespace Quorin
