#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Listeners.h"
#include "Engine/Object.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click flips it when it is interactable (its own flag and every canvas group
// above it); a change runs the value-changed listeners with the new value. In a group, turning one
// toggle on turns the group's other toggles off, and a click on the toggle that is on leaves it on.
class Toggle : public Component, public PointerClickHandler {
public:
    Listeners<bool> onValueChanged;
    bool interactable = true;

    bool isOn() const { return isOn_; }
    // Runs the listeners only on a change.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    bool isInteractable() const;

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(const PointerEvent& event) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void set(bool on, bool notify);

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

// Keeps at most one of its toggles on. Toggles join while enabled; the membership list is not
// copied with the group (the copied toggles join the copy when they are enabled).
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Component(o) {}

    // The enabled member toggles, in the order they joined.
    std::vector<Toggle*> toggles() const;
    Toggle* activeToggle() const;

private:
    friend class Toggle;
    void join(Toggle* t);
    void leave(Toggle* t);
    // Turns every member other than `on` off, with their listeners.
    void turnOthersOff(Toggle* on);

    std::vector<Handle<Toggle>> members_;
};

}  // namespace engine
