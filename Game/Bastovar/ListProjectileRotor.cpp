#include "Game/Bastovar/ListProjectileRotor.h"

#include "Engine/Quaternion.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/GameSession.h"

namespace Quorin {

void ListProjectileRotor::onEnable() {
    if (auto* director = GcBastovar::instance())
        subscription_ = director->onGameFrame().subscribe([this] { onBattleFrame(); });
}

void ListProjectileRotor::onDisable() {
    if (auto* director = GcBastovar::instance()) director->onGameFrame().unsubscribe(subscription_);
    subscription_ = 0;
}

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
