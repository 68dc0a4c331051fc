#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

// A popup that lists the spells the player holds as chips, made when its object starts, in the
// order of the player's spell map. The base of the wave-bonus and fate choices.
class PopupLearnedSpell : public Popup {
public:
    engine::Handle<engine::SceneObject> layoutLearnedSpell;
    engine::Handle<engine::SceneObject> chipTemplate;  // root holds an ILvLearnedSpell; kept inactive

protected:
    // Lists the spells; subclasses call it first.
    void onFirstFrame() override;
};

}  // namespace Quorin
