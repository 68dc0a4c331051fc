/*
 * Activates the lock button for State1, now for State2 and clear for State3, deactivating the
 * other two; `characterPreview` is not touched.
 */
#include "Game/Lobby/ItemSelectLevel.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void ItemSelectLevel::showState(TriState state) {
    if (engine::SceneObject* o = buttonLock.get()) o->setActive(state == TriState::State1);
    if (engine::SceneObject* o = buttonNow.get()) o->setActive(state == TriState::State2);
    if (engine::SceneObject* o = buttonClear.get()) o->setActive(state == TriState::State3);
}

}  // namespace Quorin
