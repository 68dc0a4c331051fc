/*
 * Turns an enemy's picture by the sign of one object's x scale and records the facing that
 * results.
 */
#include "Game/Bastovar/EnemyModel.h"

namespace Quorin {

engine::SceneObject* EnemyModel::flipObject() const {
    if (engine::SceneObject* o = flipXTransform.get()) return o;
    return owner();
}

void EnemyModel::face(FaceDirection direction) {
    if (engine::SceneObject* o = flipObject()) {
        engine::Vector3 s = o->localScale();
        // With a native facing of Left, Left gives 1 and Right gives -1.
        s.x = direction == initFaceDirection ? 1.f : -1.f;
        o->setLocalScale(s);
    }
    currentFaceDirection_ = direction;
}

void EnemyModel::resetSpawningState() {
    if (engine::SceneObject* o = flipObject()) {
        engine::Vector3 s = o->localScale();
        s.x = 1;
        o->setLocalScale(s);
    }
    currentFaceDirection_ = initFaceDirection;
    playAnimMove();
}

}  // namespace Quorin
