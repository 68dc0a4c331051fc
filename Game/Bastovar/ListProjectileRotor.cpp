#include "Game/Bastovar/ListProjectileRotor.h"

#include "Engine/Quaternion.h"
#include "Helper/GameSession.h"

namespace Quorin {

void ListProjectileRotor::onEnable() {
    battleFrame_.join([this] { onBattleFrame(); });
}

void ListProjectileRotor::onDisable() { battleFrame_.leave(); }

void ListProjectileRotor::onBattleFrame() {
    const auto& getter = GameSession::deltaTimeGetter();
    const float dt = getter ? getter() : 0.0f;
    for (const Rotor& rotor : listRotor) {
        engine::SceneObject* object = rotor.objRotate.get();
        if (!object) continue;
        const engine::Quaternion turn = engine::Quaternion::euler(rotor.rotateVector * dt);
        if (rotationSpace == RotationSpace::Self)
            object->setLocalRotation(object->localRotation() * turn);
        else
            object->setRotation(turn * object->rotation());
    }
}

}  // namespace Quorin
