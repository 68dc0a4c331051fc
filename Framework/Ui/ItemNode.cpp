/*
 * Switches between prepared looks by activating one object and hiding the others. Looks that are
 * unset are skipped, so a node with only some of them still works. The set-up methods expect the
 * component to sit on the first look, with the other looks as the siblings right after it.
 */
#include "Framework/Ui/ItemNode.h"

#include "Engine/Text.h"

namespace Quorin {

using engine::Handle;
using engine::SceneObject;

namespace {

void show(const Handle<SceneObject>& o, bool active) {
    if (o) o->setActive(active);
}

SceneObject* siblingAfter(const SceneObject* o, std::size_t steps) {
    const SceneObject* parent = o ? o->parent() : nullptr;
    if (!parent) return nullptr;
    // With four children and this object at index 2, one step gives child 3, while two steps give
    // index 4, which is out of range, so the result is null.
    const std::size_t index = o->siblingIndex() + steps;
    return index < parent->childCount() ? parent->child(index) : nullptr;
}

void setFirstShownLabel(const Handle<SceneObject>& look, const std::string& text) {
    if (!look) return;
    if (auto* label = look->getComponentInChildren<engine::Text>(false)) label->text = text;
}

}  // namespace

void ItemNode::setPositive(bool isPositive) {
    show(itemPositive, isPositive);
    show(itemNegative, !isPositive);
}

bool ItemNode::isPositive() const { return itemPositive && itemPositive->activeSelf(); }

// isPositive() is false afterwards, so a following toggle() shows the positive look.
void ItemNode::setInactive() {
    show(itemPositive, false);
    show(itemNegative, false);
}

void ItemNode::resetReferences() {
    itemPositive = owner();
    itemNegative = siblingAfter(owner(), 1);
}

// Switch the look on with setPositive(true) before setting its text, or no label is found.
ItemNodeText& ItemNodeText::setTextPositive(const std::string& text) {
    setFirstShownLabel(itemPositive, text);
    return *this;
}

ItemNodeText& ItemNodeText::setTextNegative(const std::string& text) {
    setFirstShownLabel(itemNegative, text);
    return *this;
}

// Each look is compared on its own, so the one shown before is hidden in the same call.
void ItemNode3::setState(TriState state) {
    show(item1, state == TriState::State1);
    show(item2, state == TriState::State2);
    show(item3, state == TriState::State3);
}

void ItemNode3::setInactive() {
    show(item1, false);
    show(item2, false);
    show(item3, false);
}

void ItemNode3::resetReferences() {
    item1 = owner();
    item2 = siblingAfter(owner(), 1);
    item3 = siblingAfter(owner(), 2);
}

}  // namespace Quorin
