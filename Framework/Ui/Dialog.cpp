#include "Framework/Ui/Dialog.h"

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

}  // namespace Quorin
