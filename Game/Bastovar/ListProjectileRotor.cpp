/*
 * Each battle step scales every rotor's speed by the session's step and applies it as a rotation,
 * skipping rotors whose object is gone.
 */
#include "Game/Bastovar/ListProjectileRotor.h"

#include "Engine/Quaternion.h"
#include "Helper/GameSession.h"

namespace Quorin {

void ListProjectileRotor::onEnable() {
    battleFrame_.join([this] { onBattleFrame(); });
}

void ListProjectileRotor::onDisable() { battleFrame_.leave(); }

void turnBy(engine::SceneObject& object, engine::Vector3 degrees, RotationSpace space) {
    const engine::Quaternion turn = engine::Quaternion::euler(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == RotationSpace::Self)
        object.setLocalRotation(object.localRotation() * turn);
    else
        object.setRotation(turn * object.rotation());
}

float rotorBattleStep() {
    const auto& getter = GameSession::deltaTimeGetter();
    return getter ? getter() : 0.0f;
}

void ListProjectileRotor::onBattleFrame() {
    const float dt = rotorBattleStep();
    // At 90 degrees per second, a 0.02 s step turns 1.8 degrees.
    for (const Rotor& rotor : listRotor)
        if (engine::SceneObject* object = rotor.objRotate.get()) turnBy(*object, rotor.rotateVector * dt, rotationSpace);
}

}  // namespace Quorin
