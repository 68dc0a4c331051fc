/*
 * Writes a stage node's state, number and markers to its authored parts, skipping each part whose
 * handle is empty.
 */
#include "Popup/StageNode.h"

#include <string>

#include "Engine/Button.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"

namespace Quorin {

namespace {

void setActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.get()) o->setActive(active);
}

}  // namespace

void StageNode::setSelectedMarker(bool selected) { setActive(markerSelected, selected); }

// The tests on state let at most one of the three state markers be active; reached affects the
// text colour alone. With State1, number 7 and reached false, the text is 7 in the locked colour,
// the locked marker shows and the button takes no taps.
void StageNode::showReaching(TriState state, std::int32_t number, bool reached, engine::Color locked,
                             engine::Color unlocked) {
    if (ItemNode3* status = nodeStageStatus.get()) status->setState(state);
    if (engine::Text* text = textStage.get()) {
        text->text = std::to_string(number);
        text->color = reached ? unlocked : locked;
    }
    setActive(markerCleared, state == TriState::State3);
    setActive(markerLocked, state == TriState::State1);
    setActive(markerPositioning, state == TriState::State2);
    if (engine::Button* button = buttonNode.get()) button->setInteractable(state != TriState::State1);
}

}  // namespace Quorin
