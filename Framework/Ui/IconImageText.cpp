/*
 * Passes text, sprite and colour on to an icon and its caption, skipping whichever of the two is
 * unset.
 */
#include "Framework/Ui/IconImageText.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void IconImageText::setText(const std::string& content) {
    if (textContent) textContent->text = content;
}

void IconImageText::setIconSprite(const std::string& sprite) {
    if (icon) icon->sprite = sprite;
}

void IconImageText::setColor(engine::Color color) {
    if (icon) icon->color = color;
    if (textContent) textContent->color = color;
}

void IconImageText::resetReferences() {
    if (!owner()) return;
    icon = owner()->getComponent<engine::Image>();
    // With true the search takes in hidden objects, so a caption that is switched off is found as
    // well.
    textContent = owner()->getComponentInChildren<engine::Text>(true);
}

}  // namespace Quorin
