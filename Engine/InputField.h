#pragma once

#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Listeners.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace engine {

// A one-line text box. A click focuses it (the field clicked last holds the focus until another
// is clicked or it is gone); what the keyboard types goes to the focused field. Every change of
// the text, typed or set, runs the value-changed listeners with the new text and shows it in
// `textComponent`. Texts are UTF-8; a deletion takes the last whole character.
class InputField : public Component, public PointerClickHandler {
public:
    Handle<Text> textComponent;  // where the text shows; may be none
    Listeners<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    void setText(std::string value);
    void setTextWithoutNotify(std::string value);

    void focus();
    bool isFocused() const;
    static InputField* focused();

    // Keyboard input for the focused field (the window sends it); nothing without one.
    static void typeText(std::string_view utf8);
    static void deleteBack();

    void onPointerClick(const PointerEvent& event) override;

private:
    void show();

    std::string text_;
    static inline Handle<InputField> focused_;
};

}  // namespace engine
