/*
 * Forwards calls to the label and to the owning object; while the handle a call needs is empty, it
 * does nothing or answers false.
 */
#include "Framework/Ui/ItemText.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void ItemText::setText(const std::string& text) {
    if (textContent) textContent->text = text;
}

void ItemText::setActive(bool isActive) {
    if (owner()) owner()->setActive(isActive);
}

bool ItemText::activeSelf() const { return owner() && owner()->activeSelf(); }

bool ItemText::activeInHierarchy() const { return owner() && owner()->activeInHierarchy(); }

void ItemText::resetReferences() {
    if (owner()) textContent = owner()->getComponentInChildren<engine::Text>(true);
}

}  // namespace Quorin
