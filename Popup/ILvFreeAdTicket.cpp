/*
 * Fills the row's button handle by searching the object's children.
 */
#include "Popup/ILvFreeAdTicket.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void ILvFreeAdTicket::reset() { button = owner()->getComponentInChildren<engine::Button>(); }

}  // namespace Quorin
