#include "Engine/InputField.h"

#include "Engine/SceneObject.h"

namespace engine {

void InputField::setText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    show();
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string value) {
    text_ = std::move(value);
    show();
}

void InputField::show() {
    if (Text* t = textComponent.get()) t->text = text_;
}

void InputField::focus() { focused_ = this; }

bool InputField::isFocused() const { return focused_.get() == this; }

InputField* InputField::focused() {
    InputField* field = focused_.get();
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void InputField::typeText(std::string_view utf8) {
    if (InputField* field = focused(); field && !utf8.empty()) field->setText(field->text_ + std::string(utf8));
}

void InputField::deleteBack() {
    InputField* field = focused();
    if (!field || field->text_.empty()) return;
    std::string value = field->text_;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    std::size_t end = value.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    value.erase(end);
    field->setText(std::move(value));
}

void InputField::onPointerClick(const PointerEvent& /*event*/) { focus(); }

}  // namespace engine
