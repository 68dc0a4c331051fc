#pragma once

#include "Engine/Component.h"
#include "Engine/Vector.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Game/Bastovar/ListProjectileRotor.h"

namespace Quorin {

// Spins its own object, a projectile's picture, on the battle clock: subscribed to the director's
// onGameFrame while enabled, each battle step turns it by rotateVector × the session's battle
// step, so it stands still while the battle is paused and turns faster at a higher game speed.
class ProjectileRotor : public engine::Component {
public:
    RotationSpace rotationSpace = RotationSpace::Self;
    engine::Vector3 rotateVector{};  // degrees per second of battle time about each axis

    void onBattleFrame();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin
