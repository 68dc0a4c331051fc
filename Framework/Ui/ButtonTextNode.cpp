/*
 * Forwards each call to two buttons, checking each handle separately, so a node with only one of
 * them works.
 */
#include "Framework/Ui/ButtonTextNode.h"

namespace Quorin {

// The hidden button gets the text too, so a later setPositive shows it up to date.
void ButtonTextNode::setText(const std::string& text) {
    if (buttonPositive) buttonPositive->setText(text);
    if (buttonNegative) buttonNegative->setText(text);
}

void ButtonTextNode::setPositive(bool isPositive) {
    if (buttonPositive) buttonPositive->setActive(isPositive);
    if (buttonNegative) buttonNegative->setActive(!isPositive);
}

void ButtonTextNode::setInactive() {
    if (buttonPositive) buttonPositive->setActive(false);
    if (buttonNegative) buttonNegative->setActive(false);
}

}  // namespace Quorin
