/*
 * Switches two scene objects so that one is active and the other is not. The setters skip an unset
 * handle and leave `state` unchanged; onValidate reads it to choose between them.
 */
#include "Framework/Ui/TwoStateObject.h"

namespace Quorin {

void TwoStateObject::setState1() {
    if (obj1) obj1->setActive(true);
    if (obj2) obj2->setActive(false);
}

void TwoStateObject::setState2() {
    if (obj1) obj1->setActive(false);
    if (obj2) obj2->setActive(true);
}

void TwoStateObject::onValidate() {
    if (!updateOnValidate) return;
    if (state == StateEnum::State1) setState1();
    else setState2();
}

void TwoStateObject::resetReferences() {
    if (!owner() || owner()->childCount() <= 1) return;
    obj1 = owner()->child(0);
    obj2 = owner()->child(1);
}

}  // namespace Quorin
