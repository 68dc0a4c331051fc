/*
 * Picks the pool, colour, height and depth for a hit's damage number and starts its show. The
 * colour is set before the show on a copy that has just been pulled.
 */
#include "Game/Bastovar/FloatDamageDirector.h"

#include "Game/Bastovar/FloatDamage.h"
#include "Game/Values/HitDamage.h"

namespace Quorin {

FloatDamage* FloatDamageDirector::showDamage(engine::Vector3 position, const HitDamage& hit) {
    const int k = stackCounter_;
    // Advanced before the pool is asked, so a hit without a number still uses its height: the
    // fourth sits 0.045 lower, the sixteenth is back at the top.
    stackCounter_ = (k + 1) % kStackCycle;
    const float lowered = position.y - static_cast<float>(k) * kStackStep;
    const bool crit = hit.isCrit();
    ObjectPoolerInactive* pool = (crit ? poolerCrit : pooler).get();
    FloatDamage* number = pool ? pool->pullCastedObject<FloatDamage>(true) : nullptr;
    if (!number) return nullptr;
    if (crit) {
        const auto it = mapCritColor.find(hit.spellClass());
        number->setGradientColor(it != mapCritColor.end() ? it->second : engine::VertexGradient{});
    } else {
        const auto it = mapNormalColor.find(hit.spellClass());
        number->setColor(it != mapNormalColor.end() ? it->second : engine::Color::white());
    }
    const float rise = crit ? kCritRise : kNormalRise;
    // At a lowered height of 2 a normal number gets depth 2.2 and a critical one 1.2.
    const float depth = lowered * kDepthFactor + (crit ? kCritDepth : kNormalDepth);
    number->show({position.x, lowered + rise, depth}, hit.damage());
    return number;
}

}  // namespace Quorin
