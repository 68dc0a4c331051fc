#pragma once

#include <map>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Vector.h"
#include "Engine/VertexGradient.h"
#include "Framework/Utility/ObjectPooler.h"

namespace Quorin {

class FloatDamage;
class HitDamage;

// The battle scene's damage numbers: each hit an enemy takes shows its damage from one of two
// pools (normal and critical looks). Numbers that follow one another step down by 0.015 world
// units in a cycle of 15 heights, so a burst of hits stays readable. The scene's one instance.
class FloatDamageDirector : public engine::Component {
public:
    static constexpr int kStackCycle = 15;
    static constexpr float kStackStep = 0.015f;  // world units per number
    static constexpr float kNormalRise = 0.5f;
    static constexpr float kCritRise = 0.6f;
    static constexpr float kDepthFactor = 0.1f;
    static constexpr float kNormalDepth = 2;
    static constexpr float kCritDepth = 1;

    static FloatDamageDirector* instance() { return instance_.get(); }

    std::map<SpellClass, engine::Color> mapNormalColor;
    std::map<SpellClass, engine::VertexGradient> mapCritColor;
    // Pools that hand out the first hidden copy: a number frees itself by hiding.
    engine::Handle<ObjectPoolerInactive> pooler;
    engine::Handle<ObjectPoolerInactive> poolerCrit;

    int stackCounter() const { return stackCounter_; }

    // At `position` (the enemy's centre point): the hit's damage as HitDamage::damage gives it,
    // lowered by its place in the cycle and raised by its look's rise; the depth follows the
    // lowered height, critical numbers in front. The shown number, or none without a pool.
    FloatDamage* showDamage(engine::Vector3 position, const HitDamage& hit);

protected:
    void onCreate() override { instance_ = this; }

private:
    static inline engine::Handle<FloatDamageDirector> instance_;
    int stackCounter_ = 0;
};

}  // namespace Quorin
