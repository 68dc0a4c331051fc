/*
 * The two looks swap together, except that keepNegativeOnActive leaves the unlit one showing while
 * the star is lit.
 */
#include "Popup/RatingStar.h"

namespace Quorin {

void RatingStar::setActive(bool isActive) {
    if (engine::SceneObject* p = positive.get()) p->setActive(isActive);
    if (engine::SceneObject* n = negative.get()) n->setActive(!isActive || keepNegativeOnActive);
}

bool RatingStar::isActive() const {
    const engine::SceneObject* p = positive.get();
    return p && p->activeSelf();
}

}  // namespace Quorin
