/*
 * Supplies the type, object name and caption; the shared entrance builder makes the button.
 */
#include "Meta/UiButtonSelectStage.h"

#include "Meta/WorldEntranceButton.h"

namespace Quorin {

engine::SceneObject* UiButtonSelectStage::create(engine::SceneObject& parent) {
    return WorldEntranceButton::create<UiButtonSelectStage>(parent, "ButtonSelectStage", "World Map");
}

}  // namespace Quorin
