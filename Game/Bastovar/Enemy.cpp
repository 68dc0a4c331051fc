/*
 * Runs a pooled enemy from spawn to death. setupSpawn starts each life, building the hit points
 * and effects that the other methods read. A hit goes from takeDamage through updateHp, which
 * marks the bar for onLateFrame, to die, which hands the enemy back and credits the kill. Effects
 * are stepped in the battle frame and report through onEffectChanged, which turns them into a new
 * speed or a fresh decision in refreshFollowing on whether to walk. Separately, onCreate fills a
 * table by object slot, from which ofCollider finds the enemy that was hit.
 */
#include "Game/Bastovar/Enemy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Collider2D.h"
#include "Engine/Ease.h"
#include "Engine/Renderer.h"
#include "Engine/SplineFollower.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/ProgressBarNonCanvasSliced.h"
#include "Framework/Utility/EventRecords.h"
#include "Engine/Saturate.h"
#include "Game/Bastovar/EnemyModel.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Bastovar/FacingCollider.h"
#include "Game/Bastovar/FloatDamageDirector.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/BattleConstants.h"
#include "Game/Values/HitDamage.h"
#include "Game/Player.h"
#include "Helper/GameSession.h"

namespace Quorin {

namespace {

constexpr float kSpawnTweenSeconds = 0.6f;
constexpr float kDieTweenSeconds = 0.4f;

// Scales the object to `to`; the tween ends with the object.
// Linked to `o`, the tween ends once it is removed: a plain pointer fits in the callbacks without
// a heap block (every spawn and death).
void tweenScale(engine::SceneObject* o, engine::Vector3 to, float seconds, engine::Ease ease) {
    engine::Tweens::to([o] { return o->localScale(); }, [o](engine::Vector3 s) { o->setLocalScale(s); }, to, seconds)
        .setEase(ease)
        .setTarget(o)
        .setLink(o);
}

}  // namespace

void Enemy::setupSpawn(const EnemySpawnStat& stat, Player* player) {
    stat_ = stat;
    // The scaled value is stored in the record itself because the bar's fraction and the clamp in
    // updateHp both use it: 100 with a factor of 1.5 gives 150. A factor of 1 skips the float
    // conversion, which cannot hold every large integer exactly.
    if (hpFactor != 1) stat_.hp = engine::saturatingCast<std::int64_t>(static_cast<float>(stat.hp) * hpFactor);
    player_ = player;
    killer_ = nullptr;
    initStats();
    if (enemyModel) enemyModel->resetSpawningState();
    // The last life's effects must go before updateMovementSpeed reads Slow, or a reused enemy
    // would start slowed. initStats also has to come before that call, since it sets the base
    // speed.
    run_->effects.reset();
    run_->effects.emplace([this](EffectType type) { onEffectChanged(type); });
    isKnockedBack_ = false;
    updateMovementSpeed();
    updateHpBar();
    onSpawned();
}

void Enemy::initStats() {
    // Looked up at the first spawn and kept for later lives; the search runs again only while the
    // handle is empty.
    if (!pathFollower_ && owner()) pathFollower_ = owner()->getComponent<EnemyPathFollower>();
    if (!sortingGroup_ && owner()) sortingGroup_ = owner()->getComponent<engine::SortingGroup>();
    baseSpeed_ = kBaseSpeed * speedFactor;
    const Player* p = player_.get();
    const float hpBuff = p ? p->waveBonusBuff().monsterBuff().hpBuff() : 0.f;
    hp_ = engine::saturatingCast<std::int64_t>(static_cast<float>(stat_.hp) * (1.0f + hpBuff));
    canBeAttacked_ = true;
    hpBarVisibleUntil_ = 0;
    setHpBarVisible(false);
}

void Enemy::onSpawned() {
    if (engine::SceneObject* o = owner()) {
        o->setLocalScale(engine::Vector3::zero());
        tweenScale(o, engine::Vector3::one(), kSpawnTweenSeconds, engine::Ease::OutBack);
    }
    const Player* p = player_.get();
    OnEnemySpawnedEvent::trigger(p ? p->spawningPoint() : engine::Vector3{}, stat_.rank);
}

void Enemy::takeDamage(const HitDamage& hit) {
    if (hp_ <= 0) return;
    updateHp(-static_cast<std::int64_t>(hit.damage()));
    if (FloatDamageDirector* numbers = FloatDamageDirector::instance()) {
        const engine::SceneObject* at = centerPoint ? centerPoint.get() : owner();
        if (at) numbers->showDamage(at->position(), hit);
    }
    if (hp_ <= 0) die(player_.get());
}

void Enemy::applyEffect(EffectType type, float value, float duration) {
    if (run_->effects) run_->effects->applyEffect(type, value, duration);
}

void Enemy::die(Player* fromPlayer) {
    // A second death in the same step (two hits, or a hit after a kill) would pay twice.
    if (!canBeAttacked_) return;
    // With a null player the killer stays null from setupSpawn, so no kill is credited below; a
    // boss still ends the battle.
    if (fromPlayer) killer_ = fromPlayer;
    hp_ = 0;
    // Cleared before the calls below, so a die they lead to returns at the guard. refreshFollowing
    // reads it too: a stun that ends while the dead enemy waits for its pool does not set it
    // walking.
    canBeAttacked_ = false;
    if (engine::SceneObject* o = owner()) {
        // An enemy killed within 0.6 s of its spawn is still growing; without this, that tween and
        // the shrink would both write the scale. The 0.4 s shrink fits into the 0.5 s before the
        // object returns to its pool.
        engine::Tweens::kill(o);
        tweenScale(o, engine::Vector3::zero(), kDieTweenSeconds, engine::Ease::InBack);
    }
    despawn();
    if (Player* k = killer_.get()) k->onEnemyDied(*this);
    // The boss's death is the only way to win.
    if (isBoss())
        if (GcBastovar* director = GcBastovar::instance()) director->onBossDied();
}

void Enemy::onEnable() {
    battleFrame_.join([this] { onBattleFrame(); });
}

void Enemy::onDisable() { battleFrame_.leave(); }

void Enemy::despawn() {
    if (EnemyPathFollower* f = pathFollower()) f->setFollowEnabled(false);
    if (Player* p = player_.get()) p->returnEnemyToPool(*this);
}

void Enemy::resetForPool() {
    if (EnemyPathFollower* f = pathFollower()) {
        f->setFollowEnabled(false);
        if (engine::SplineFollower* s = f->splineFollower.get()) s->setDistance(0);
    }
    canBeAttacked_ = false;
}

void Enemy::updateMovementSpeed() {
    const Player* p = player_.get();
    const float slow = run_->effects ? run_->effects->getEffectValue(EffectType::Slow) : 0.f;
    const float movementSpeed = p ? p->waveBonusBuff().monsterBuff().movementSpeed() : 0.f;
    const float gameSpeed = GameSession::timeScale();
    // Slow and bonus are added before they scale the base: 0.84 with slow 0.3, bonus 0.1 and game
    // speed 2 gives 0.84 × 0.8 × 2 = 1.344. A slow above 1 + bonus gives 0, not a backward walk.
    // The game speed is part of the stored result, so a change of it needs another call.
    speed_ = std::max(0.f, baseSpeed_ * (1.0f - slow + movementSpeed)) * gameSpeed;
    if (EnemyPathFollower* f = pathFollower()) f->setSpeed(speed_);
    if (EnemyModel* m = enemyModel.get()) m->setMovementTimeScale(gameSpeed);
}

// The type tells which effect changed, not whether it began or ended, so the cases read the
// current state again instead of toggling.
void Enemy::onEffectChanged(EffectType type) {
    switch (type) {
        case EffectType::Stun:
        case EffectType::Freeze: refreshFollowing(); break;
        case EffectType::Slow: updateMovementSpeed(); break;
        case EffectType::Knockback:
            isKnockedBack_ = run_->effects && run_->effects->isEffectActivating(EffectType::Knockback);
            refreshFollowing();
            break;
        case EffectType::None:
        case EffectType::Poison:
        case EffectType::Burn: break;
    }
}

void Enemy::setPaused(bool paused) {
    run_->paused = paused;
    refreshFollowing();
}

void Enemy::refreshFollowing() {
    EnemyPathFollower* f = pathFollower();
    if (!f) return;
    const TimedEffect<EffectType>* e = effects();
    const bool held = e && (e->isEffectActivating(EffectType::Stun) || e->isEffectActivating(EffectType::Freeze) ||
                            e->isEffectActivating(EffectType::Knockback));
    // A dead enemy stays off the road until its next spawn.
    f->setFollowEnabled(canBeAttacked_ && !run_->paused && !held);
}

bool Enemy::isFollowingRoad() const {
    const EnemyPathFollower* f = pathFollower();
    return f && f->isFollowEnabled();
}

void Enemy::onBattleFrame() {
    // Effects step first, so a knockback reported as ended during this call no longer pushes the
    // enemy below.
    if (run_->effects) run_->effects->onGameFrame();
    // Only this enemy shows and hides its bar, so the flag mirrors the bar's object.
    const bool visible = GameSession::getTimeWithOffset(0) < hpBarVisibleUntil_;
    if (visible != hpBarVisible_) setHpBarVisible(visible);
    if (isKnockedBack_) moveKnockedBack();
}

void Enemy::moveKnockedBack() {
    EnemyPathFollower* f = pathFollower();
    engine::SplineFollower* s = f ? f->splineFollower.get() : nullptr;
    engine::SplinePath* road = s ? s->path.get() : nullptr;
    const float length = road ? road->length() : 0.f;
    // Covers a missing follower, spline or path as well as an empty road, and keeps a zero length
    // out of fmod; written this way round, it also stops on NaN.
    if (!(length > 0)) return;
    const auto& step = GameSession::deltaTimeGetter();
    float d = s->distance() - kKnockbackSpeed * (step ? step() : 0.f);
    // The road is a loop: pushed back past its start lands near its end.
    d = std::fmod(d, length);
    // fmod keeps the sign of its first argument. On a road of length 20, an enemy at 0.5 pushed
    // for 0.2 s reaches -0.5, which becomes 19.5.
    if (d < 0) d += length;
    s->moveTo(d);
}

void Enemy::updateFacingOrder(const FacingOrder& facingOrder) {
    if (EnemyModel* m = enemyModel.get()) m->face(facingOrder.faceDirection);
    if (engine::SceneObject* o = owner()) {
        if (facingOrder.reorder == SiblingReorder::FirstSibling) o->setAsFirstSibling();
        if (facingOrder.reorder == SiblingReorder::LastSibling) o->setAsLastSibling();
    }
    if (facingOrder.resetSortingGroupOrder)
        if (engine::SortingGroup* g = sortingGroup_.get()) g->setSortingOrder(facingOrder.newSortingOrder);
}

void Enemy::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compareTag(BattleConstants::kTagFacing)) return;
    if (const FacingCollider* zone = other.owner() ? other.owner()->getComponent<FacingCollider>() : nullptr)
        updateFacingOrder(zone->facingOrder);
}

void Enemy::updateHp(std::int64_t amount) {
    // With stat hp 100 and a bonus of 0.5 the enemy starts at 150; a hit of 10 gives 140, which is
    // clamped to 100. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    hp_ = std::clamp<std::int64_t>(engine::saturatingAdd(hp_, amount), 0, std::max<std::int64_t>(stat_.hp, 0));
    hpBarVisibleUntil_ = GameSession::getTimeWithOffset(kHpBarSeconds);
    // A crowd takes many hits a frame: the bar is drawn once, so it follows once, late in the frame.
    hpBarHp_ = hp_;
    hpBarDirty_ = true;
}

void Enemy::onLateFrame() {
    if (!hpBarDirty_) return;
    hpBarDirty_ = false;
    // A hit too small to move the fraction (a boss's) leaves the bar as drawn.
    if (const float value = hpBarValue(); value != hpBarShown_) showHpBarValue(value);
}

void Enemy::updateHpBar() {
    hpBarHp_ = hp_;
    hpBarDirty_ = false;
    showHpBarValue(hpBarValue());
}

void Enemy::showHpBarValue(float value) {
    // Stored even without a bar, because onLateFrame compares against it to decide whether
    // anything needs redrawing.
    hpBarShown_ = value;
    ProgressBarNonCanvasSliced* bar = hpBar.get();
    if (!bar) return;
    bar->setValue(value);
    // The fill is drawn about its centre: shift it so it shrinks towards the right end.
    if (bar->fill && bar->fill->owner()) {
        // With width 1 and padding 0.05, a full fill is 0.9 wide. At a fill size of 0.45, x
        // becomes -0.225, so the fill spans -0.45 to 0 and its left edge stays put.
        const float full = bar->width - 2 * bar->fillWidthPadding;
        engine::SceneObject* fill = bar->fill->owner();
        engine::Vector3 p = fill->localPosition();
        p.x = (bar->fillSizeX() - full) / 2;
        fill->setLocalPosition(p);
    }
}

void Enemy::setHpBarVisible(bool visible) {
    hpBarVisible_ = visible;
    ProgressBarNonCanvasSliced* bar = hpBar.get();
    if (bar && bar->owner() && bar->owner()->activeSelf() != visible) bar->owner()->setActive(visible);
}

float Enemy::hpPercent() const { return fractionOf(hp_); }
float Enemy::hpBarValue() const { return fractionOf(hpBarHp_); }

// Divides in double so that large hit points keep their digits, and narrows only the quotient: 50
// of 200 gives 0.25. A record with 0 hit points gives 0 instead of dividing by zero.
float Enemy::fractionOf(std::int64_t hp) const {
    return stat_.hp != 0 ? static_cast<float>(static_cast<double>(hp) / static_cast<double>(stat_.hp)) : 0.f;
}

Player* Enemy::player() const { return player_.get(); }
Player* Enemy::killer() const { return killer_.get(); }
EnemyPathFollower* Enemy::pathFollower() const { return pathFollower_.get(); }

namespace {

// By object slot: the object's own identity and that of its enemy. Stale entries fail the
// identity check, so nothing is ever removed.
struct ColliderOwner {
    engine::SlotRef object;
    // A slot reference rather than a pointer, since an entry can outlive its enemy; ofCollider
    // resolves it and tests for null before use.
    engine::SlotRef enemy;
};
std::vector<ColliderOwner>& colliderOwners() {
    static std::vector<ColliderOwner> table;
    return table;
}

}  // namespace

void Enemy::onCreate() {
    engine::SceneObject* o = owner();
    if (!o) return;
    auto& table = colliderOwners();
    for (const engine::Collider2D* c : o->getComponentsInChildren<engine::Collider2D>(true)) {
        const engine::SceneObject* at = c->owner();
        // A collider under another Enemy nested below this one belongs to that nearer enemy, which
        // registers it itself.
        if (at->getComponentInParent<Enemy>(true) != this) continue;
        const engine::SlotRef ref = at->ref();
        // Slot 7 in an empty table makes 8 entries; the gaps stay default until their own objects
        // register.
        if (ref.index >= table.size()) table.resize(ref.index + 1);
        table[ref.index] = {ref, this->ref()};
    }
}

Enemy* Enemy::ofCollider(const engine::Collider2D& collider) {
    const engine::SceneObject* at = collider.owner();
    if (!at) return nullptr;
    const engine::SlotRef ref = at->ref();
    const auto& table = colliderOwners();
    if (ref.index < table.size() && table[ref.index].object == ref) {
        // The cast relies on onCreate being the table's sole writer and storing an Enemy's own
        // reference.
        auto* e = static_cast<Enemy*>(engine::objectSlots().get(table[ref.index].enemy));
        // Still above the collider (nothing moved it to another parent since).
        if (e && (e->owner() == at || at->isChildOf(e->owner()))) return e;
    }
    // Reached by colliders that were not registered or have moved since.
    return at->getComponentInParent<Enemy>(true);
}

void Enemy::onDestroy() {
    // An enemy that was never set up has no player, so there is nothing to tell.
    if (Player* p = player_.get()) p->forgetEnemy(this);
}

}  // namespace Quorin
