#pragma once

#include "AssetData/FacingOrder.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

// The look of an enemy: which way its picture faces. Every animation hook is empty here; a
// model with animations overrides them.
class EnemyModel : public engine::Component {
public:
    // The object whose x scale mirrors the picture; the model's own object when not set.
    engine::Handle<engine::SceneObject> flipXTransform;
    FaceDirection initFaceDirection = FaceDirection::Left;  // the way the picture faces unmirrored

    FaceDirection currentFaceDirection() const { return currentFaceDirection_; }

    virtual void playAnimIdle() {}
    virtual void setHitting(bool /*isHitting*/) {}
    virtual void setFreeze(bool /*isFreeze*/) {}
    virtual void playAnimMove() {}
    virtual void setMovementTimeScale(float /*timeScale*/) {}

    // Picture unmirrored, facing its native way, walking.
    void resetSpawningState();
    // Mirrors the picture so that it faces `direction`.
    void face(FaceDirection direction);
    void faceLeft() { face(FaceDirection::Left); }
    void faceRight() { face(FaceDirection::Right); }

private:
    engine::SceneObject* flipObject() const;

    FaceDirection currentFaceDirection_ = FaceDirection::Left;
};

}  // namespace Quorin
