#pragma once

#include <cstdint>

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Listeners.h"
#include "Engine/Object.h"

namespace engine {

class Image;

enum class ButtonState { Normal, Pressed, Disabled };

// The tints of a button's states; each applies multiplied by `multiplier` (alpha included).
struct ButtonColors {
    Color normal = Color::white();
    Color pressed{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabled{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float multiplier = 1;

    Color of(ButtonState state) const;
};

// A pressable control. A click (Input.h) runs the click listeners when the button is
// interactable: its own flag set and every canvas group above it interactable. Its state tints the
// target image (the image on its own object when none is set): Disabled when not interactable,
// Pressed from a pointer down until the up, else Normal. The state is re-checked at each pointer
// event, on setInteractable and setColors, and in the late frame after any canvas group changed.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    Listeners<> onClick;
    Handle<Image> targetImage;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isInteractable() const;

    const ButtonColors& colors() const { return colors_; }
    // Replaces the colours and re-applies the current state at once.
    void setColors(const ButtonColors& colors);

    ButtonState state() const { return state_; }
    Image* target() const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    // Runs when the state changes (instant: on enable and setColors, else from interaction). The
    // base tints the target image; a derived button extends it to more visuals.
    virtual void applyState(ButtonState state, bool instant);
    // Runs when the button is disabled: the base sets the target's tint back to white.
    virtual void clearState();

private:
    ButtonState computeState() const;
    void refreshState(bool force, bool instant);

    bool groupsAllow() const;

    ButtonColors colors_;
    // The groups' answer, kept while CanvasGroup::changes() stays at groupsSeen_.
    mutable std::uint64_t groupsSeen_ = 0;
    mutable bool groupsAllow_ = true;
    bool interactable_ = true;
    bool pressed_ = false;
    ButtonState state_ = ButtonState::Normal;
};

}  // namespace engine
