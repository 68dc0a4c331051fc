/*
 * The frame callback captures this object, so onDisable must leave the subscription before the
 * rotor can go away.
 */
#include "Game/SpellDirector/ProjectileRotor.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void ProjectileRotor::onEnable() {
    battleFrame_.join([this] { onBattleFrame(); });
}

void ProjectileRotor::onDisable() { battleFrame_.leave(); }

void ProjectileRotor::onBattleFrame() { turnBy(*owner(), rotateVector * rotorBattleStep(), rotationSpace); }

}  // namespace Quorin
