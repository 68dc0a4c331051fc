#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"

namespace Quorin {

enum class FacingSide : std::int32_t { Left = 0, Right = 1 };

// Turns its first child to face the way its target moves sideways: every 0.1 s the target's local
// x is compared with the last reading, and a move of more than DETECTING_DISTANCE flips the
// child's x scale. The target is its own object until setTarget. Tracks while enabled.
class SideDirectionTracker : public engine::Component {
public:
    static constexpr float DETECTING_DISTANCE = 1;
    static constexpr float kCheckSeconds = 0.1f;

    FacingSide defaultSide = FacingSide::Right;  // the way the child's picture faces

    FacingSide currentSide() const { return currentSide_; }
    void setTarget(engine::SceneObject* target);

protected:
    void onCreate() override;
    void onEnable() override { startRoutine(trackFaceDirection(this)); }

private:
    static engine::Routine trackFaceDirection(SideDirectionTracker* self);
    void check();
    void setChildScaleX(float x);

    FacingSide currentSide_ = FacingSide::Right;
    engine::Handle<engine::SceneObject> target_;
    float lastX_ = 0;
};

}  // namespace Quorin
