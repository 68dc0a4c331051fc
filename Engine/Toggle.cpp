/*
 * Switches toggles on and off and keeps groups exclusive. Clicks and both setters end in
 * Toggle::set, which stores the state, has the group turn the others off, then runs the listeners.
 */
#include "Engine/Toggle.h"

#include <algorithm>

#include "Engine/CanvasGroup.h"
#include "Engine/SceneObject.h"

namespace engine {

bool Toggle::isInteractable() const { return interactable && (!owner() || CanvasGroup::allowsInteraction(*owner())); }

void Toggle::setIsOn(bool on) { set(on, true); }

void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
    // Also ends the exchange between toggles: one already off does nothing when told to go off.
    if (on == isOn_) return;
    isOn_ = on;
    // Happens without notify too; the toggles turned off still run their own listeners.
    if (on && isActiveAndEnabled())
        if (ToggleGroup* g = group_.get()) g->turnOthersOff(this);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    // Only an enabled toggle is a member, so a disabled one just remembers the group and joins in
    // onEnable.
    if (isActiveAndEnabled())
        if (ToggleGroup* old = group_.get()) old->leave(this);
    group_ = group;
    if (isActiveAndEnabled() && group) {
        group->join(this);
        if (isOn_) group->turnOthersOff(this);
    }
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (isOn_ && group_) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    if (ToggleGroup* g = group_.get()) g->join(this);
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group_.get()) g->leave(this);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : members_)
        if (Toggle* t = h.get()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::join(Toggle* t) {
    for (const auto& h : members_)
        if (h.get() == t) return;
    members_.emplace_back(t);
}

void ToggleGroup::leave(Toggle* t) {
    // Entries whose toggle is gone are swept out as well.
    std::erase_if(members_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::turnOthersOff(Toggle* on) {
    // Walks a fresh list, since listeners may change the membership.
    for (Toggle* t : toggles())
        if (t != on) t->setIsOn(false);
}

}  // namespace engine
