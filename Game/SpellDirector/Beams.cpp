/*
 * Aims and stretches beams and bolts once at launch, then changes their width, picture and
 * remaining life on the battle steps that follow. The chain lightning is split between a director
 * and its segments, which share a road distance and an end point kept in the director. A segment
 * writes both when it launches, and the director pulls the next segment at that end point. The end
 * of segment 0 turns the chain phase on; reaching value1 segments or firing the next shot turns it
 * off.
 */
#include "Game/SpellDirector/Beams.h"

#include <algorithm>
#include <cmath>

#include "Engine/SpriteRenderer.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellTargets.h"

namespace Quorin {

namespace {

const SpellTrainingModifiers* trainingOf(const SpellDirector* director) {
    const Player* p = director ? director->player() : nullptr;
    return p ? &p->spellTrainingBuff() : nullptr;
}

engine::Vector3 lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

// The centre of a random listed enemy, or the road's start with none listed.
engine::Vector3 randomTarget(const Player& p) {
    const Enemy* e = SpellTargets::randomListedEnemy(p);
    return e ? SpellTargets::centreOf(*e) : p.spawningPoint();
}

// Shows frame `frame` of the list and advances it, wrapping after the last.
void flipBook(engine::SpriteRenderer* sprite, const std::vector<std::string>& frames, std::int32_t& frame) {
    if (frames.empty()) return;
    // The caller keeps its index between lives and may come back with a different list, so an
    // index outside this list starts again at 0.
    if (frame < 0 || static_cast<std::size_t>(frame) >= frames.size()) frame = 0;
    // The name is copied into the renderer's own string, whose buffer is kept after the first frame.
    if (sprite) sprite->sprite = frames[static_cast<std::size_t>(frame)];
    // With three frames the index runs 0, 1, 2, 0. It advances even when there is no renderer to
    // show the frame.
    frame = static_cast<std::size_t>(frame) + 1 < frames.size() ? frame + 1 : 0;
}

}  // namespace

void stretchBolt(engine::SceneObject& bolt, engine::Vector3 end) {
    // Angle and length are both measured from the bolt's present position, so the bolt must be
    // placed before this is called. From (1, 1) to (4, 5) the offset is (3, 4): length 5, turned
    // about 53 degrees.
    const engine::Vector3 d = end - bolt.position();
    bolt.setRotation(engine::Quaternion::euler(0, 0, angleOfRight(d)));
    // Its length in world units through the scale of what it hangs under (the map container's).
    const engine::SceneObject* parent = bolt.parent();
    const float parentScale = parent ? parent->lossyScale().x : 1.0f;
    const float length = d.length();
    // Dividing by the parent's scale cancels it out: a length of 5 under a parent scaled by 2
    // needs a local scale of 2.5. A parent scale of 0 would divide by zero, so the plain length is
    // used then.
    bolt.setLocalScale({parentScale != 0 ? length / parentScale : length, bolt.localScale().y, 0});
}

// ---- laser

void LaserProjectile::onLaunch() {
    const Player* p = player();
    if (p && targetType == LaserTarget::First)
        target_ = firstEnemyTarget();
    else if (p && targetType == LaserTarget::Random)
        target_ = randomTarget(*p);
    owner()->setRotation(engine::Quaternion::euler(0, 0, angleOfRight(target_ - owner()->position())));
    if (scaler) {
        const engine::Vector3 s = scaler->localScale();
        // The base setData has just scaled this part to the range on all three axes. Only y is put
        // back to 0, so the beam opens from nothing while x keeps the range.
        scaler->setLocalScale({s.x, 0, s.z});
        if (glow) glow->setLocalScale({0, 0, s.z});
    }
}

void LaserProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    // The base step may have just ended the beam and returned it to its pool, in which case its
    // scale is left alone.
    if (!owner()->activeSelf() || !scaler) return;
    const SpellDirector* director = spellDirector();
    const float d = director->statDuration().value();
    const float r = director->statRange().value();
    const float t = d > 0 ? std::clamp(lifetime_ / d, 0.0f, 1.0f) : 0.0f;
    // With D = 2, L = 1.5 and range 4, the weight is 0.75 and the width aimed at is 0.5 / 1 * 4 =
    // 2, so y goes three quarters of the way to 2 in this step. At L = 0.5 the aim is 6 but the
    // weight only 0.25. The test on d keeps both divisions away from a zero duration.
    const float width = d > 0 ? std::fabs(lifetime_ - d) / (0.5f * d) * r : 0.0f;
    const engine::Vector3 s = scaler->localScale();
    scaler->setLocalScale(lerp(s, {s.x, width, s.z}, t));
    if (glow) {
        const engine::Vector3 g = glow->localScale();
        glow->setLocalScale(lerp(g, {0.5f * r, 0.5f * r, g.z}, t));
    }
}

void LaserTextureAnimator::onEnable() {
    battleFrame_.join([this] { onGameFrame(); });
}

void LaserTextureAnimator::onDisable() { battleFrame_.leave(); }

void LaserTextureAnimator::onGameFrame() {
    if (material) material->material.textureOffset = material->material.textureOffset + speed * battleStep();
}

// ---- forked lightning

float ForkLightningDirector::getProjectileCountBuff() {
    const Player* p = player();
    const SpellTrainingModifiers* training = trainingOf(this);
    // The trained count replaces the base class's buff instead of adding to it, and is 0 while no
    // enemy is listed.
    if (p && training && training->forkLightningPerEnemy()) return static_cast<float>(p->listEnemy().size());
    return CenterPointSpellDirector::getProjectileCountBuff();
}

void ForkLightningProjectile::onLaunch() {
    const Player* p = player();
    // Without a player the bolt ends where it starts, which gives it length 0.
    stretchBolt(*owner(), p ? randomTarget(*p) : owner()->position());
}

void ForkLightningProjectile::onGameFrame() {
    // A bolt launched with no life left ends at once, as every spell object does.
    if (lifetime_ <= 0) {
        despawn();
        return;
    }
    if (const auto* forks = dynamic_cast<const ForkLightningDirector*>(spellDirector()))
        flipBook(sprite.get(), forks->frames(), frame_);
    lifetime_ -= battleStep();
    if (lifetime_ <= 0) despawn();
}

void ForkLightningProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    // Training that removes the stun leaves the damage above untouched.
    if (training && training->forkLightningNoStun()) return;
    const SpellUpgradeAsset* u = spellDirector()->currentUpgradeAsset();
    // A value1 of 0.5 with 0.25 trained gives 0.75 seconds. A missing upgrade or missing training
    // counts as 0.
    enemy.applyEffect(EffectType::Stun, kStunValue,
                      (u ? u->value1 : 0.0f) + (training ? training->forkLightningStunDuration() : 0.0f));
}

// ---- chain lightning

engine::Vector3 ChainLightningDirector::getProjectilePosition(std::int32_t projectileIndex) {
    lastPosition_ = CenterPointSpellDirector::getProjectilePosition(projectileIndex);
    return lastPosition_;
}

void ChainLightningDirector::fireProjectile(std::int32_t projectileIndex) {
    CenterPointSpellDirector::fireProjectile(projectileIndex);
    // Segment 0 is already counted, so the chained segments get indices from 1 up and take the
    // branch in onLaunch that continues from the last point. Clearing the flag stops a chain left
    // from the previous shot.
    count_ = 1;
    changLightningSubProjectile_ = false;
}

void ChainLightningDirector::setIsSub(bool sub) {
    // The timer is set only on the change from off to on, so a repeated call with true does not
    // push the next segment back.
    if (sub && !changLightningSubProjectile_) nextSubTime_ = battleTime() + kSubEvery;
    changLightningSubProjectile_ = sub;
}

void ChainLightningDirector::onGameFrame() {
    CenterPointSpellDirector::onGameFrame();
    const float t = battleTime();
    if (!changLightningSubProjectile_ || !(t > nextSubTime_)) return;
    ObjectPooler* pool = isAwakened() ? projectileAwakenedPooler.get() : projectilePooler.get();
    if (pool) {
        // The segment is placed at the old end point before setData runs, because its launch
        // overwrites lastPosition_ with its own end.
        if (auto* segment = pool->pullCastedObjectNSetPosition<ProjectileModel>(lastPosition_, true))
            segment->setData(this, count_);
    }
    ++count_;
    nextSubTime_ = t + kSubEvery;
    const SpellUpgradeAsset* u = currentUpgradeAsset();
    // The test comes after the pull and the increment, so one chained segment is tried whatever
    // value1 is. With value1 = 4, segments 1, 2 and 3 follow segment 0, then the count reaches 4
    // and the chain stops.
    if ((u ? u->value1 : 0.0f) <= static_cast<float>(count_)) changLightningSubProjectile_ = false;
}

void ChainLightningProjectile::onLaunch() {
    auto* chain = dynamic_cast<ChainLightningDirector*>(spellDirector());
    const Player* p = player();
    if (!chain || !p) return;
    const float roadLength = p->roadLength();
    float a = 0;
    if (projectileIndex_ == 0) {
        const EnemyPathFollower* follower = p->listEnemy().empty() ? nullptr : p->listEnemy().front()->pathFollower();
        a = follower ? follower->getMovementPercent() * roadLength : 0.0f;
    } else {
        // On a road of length 10, a last point of 0.2 gives -0.3, which wraps to 9.7.
        a = chain->lastPoint() - ChainLightningDirector::kSegmentStep;
        if (a < 0) a += roadLength;
    }
    chain->setLastPoint(a);
    end_ = SpellTargets::roadPointAt(*p, roadLength > 0 ? a / roadLength : 0.0f);
    chain->setLastPosition(end_);
    stretchBolt(*owner(), end_);
}

void ChainLightningProjectile::onGameFrame() {
    if (lifetime_ > 0) {
        if (const auto* chain = dynamic_cast<const ChainLightningDirector*>(spellDirector()))
            flipBook(sprite.get(), chain->frames(), frame_);
        lifetime_ -= battleStep();
        // Returning here keeps the base step from running on an ended segment, where a life of 0
        // would make it despawn a second time.
        if (lifetime_ <= 0) {
            despawn();
            return;
        }
    }
    // A second countdown: a segment lasts half the duration.
    SpellProjectile::onGameFrame();
}

void ChainLightningProjectile::despawn() {
    // Only the end of segment 0 opens the chain phase. If later segments could open it too, a
    // finished chain would start itself again.
    if (auto* chain = dynamic_cast<ChainLightningDirector*>(spellDirector()); chain && !chain->isSub() && projectileIndex_ == 0)
        chain->setIsSub(true);
    SpellProjectile::despawn();
}

void ChainLightningProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    enemy.applyEffect(EffectType::Stun, 1, training ? training->chainLightningStunDuration() : 0.0f);
}

}  // namespace Quorin
