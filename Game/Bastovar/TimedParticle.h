#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/ParticleEffect.h"

namespace Quorin {

// Particle effects that run at the game speed: each time the object is enabled they take the
// session's time scale when it changed since they last took it.
class TimedParticle : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleEffect>> listParticle;

    float appliedTimeScale() const { return appliedTimeScale_; }
    void updateTimeScale();

protected:
    void onEnable() override;

private:
    float appliedTimeScale_ = 0;
};

}  // namespace Quorin
