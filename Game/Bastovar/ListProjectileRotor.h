#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Vector.h"
#include "Game/Bastovar/GameFrameSubscription.h"

namespace Quorin {

// One spinning part of a projectile.
struct Rotor {
    engine::Handle<engine::SceneObject> objRotate;
    engine::Vector3 rotateVector{};  // degrees per second of battle time about each axis
};

enum class RotationSpace { Self, World };

// Turns `object` by `degrees` about each axis, in its own space or in world space.
void turnBy(engine::SceneObject& object, engine::Vector3 degrees, RotationSpace space);

// The battle step the rotors turn by: the session's delta-time getter, 0 without one.
float rotorBattleStep();

// Spins its rotors on the battle clock: subscribed to the director's onGameFrame while enabled,
// each battle step turns every rotor by rotateVector × the session's battle step, so rotors stand
// still while the battle is paused and turn faster at a higher game speed.
class ListProjectileRotor : public engine::Component {
public:
    RotationSpace rotationSpace = RotationSpace::Self;
    std::vector<Rotor> listRotor;

    void onBattleFrame();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin
