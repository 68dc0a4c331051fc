#pragma once

#include <cstdint>

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Ui/TriState.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ItemNode3;

// What a node of a stage map shows, shared by the world's and the dungeons' nodes: its reaching
// state (locked, current, passed) in three looks and one marker each, its number, and the marker
// of the selected node.
class StageNode : public engine::Component {
public:
    // Authored.
    engine::Handle<ItemNode3> nodeStageStatus;
    engine::Handle<engine::Text> textStage;
    engine::Handle<engine::SceneObject> markerCleared;
    engine::Handle<engine::SceneObject> markerLocked;
    engine::Handle<engine::SceneObject> markerPositioning;
    engine::Handle<engine::SceneObject> markerSelected;
    // The node's own tap target. Locked nodes take no taps: their stages cannot be entered yet.
    engine::Handle<engine::Button> buttonNode;

    void setSelectedMarker(bool selected);

protected:
    // A tap on `self`: unselects it when it is the selected node of its kind, else selects it in
    // place of the previous one; the popup hears which.
    template <typename Node, typename Owner>
    static void tap(Node* self, engine::Handle<Node>& selected, Owner* popup) {
        Node* previous = selected.get();
        if (previous == self) {
            selected.reset();
            self->setSelectedMarker(false);
            if (popup) popup->onUnSelectedStageToPlay();
            return;
        }
        if (previous) previous->setSelectedMarker(false);
        selected = engine::Handle<Node>(self);
        self->setSelectedMarker(true);
        if (popup) popup->onSelectedStageToPlay(self);
    }

    // `number` is the 1-based place shown; `reached` picks the text colour.
    void showReaching(TriState state, std::int32_t number, bool reached, engine::Color locked,
                      engine::Color unlocked);
};

}  // namespace Quorin
