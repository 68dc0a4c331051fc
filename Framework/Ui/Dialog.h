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
// Filling only, for now: the button handlers and the closed notice come with the dialogs' own
// behaviour.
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

private:
    std::shared_ptr<DialogListener> listener_;
};

}  // namespace Quorin
