/*
 * Runs one spell in battle: it turns the spell's upgrade record and the player's buffs into ready
 * stats, starts an attack whenever the cooldown has passed, and steps the objects it launched.
 * setData must come first, since player, asset and level come from it. On each battle frame
 * running attacks fire first, then a new attack may start, and last the launched objects step in
 * launch order. Stats are snapshots, so changed buffs count only after another updateStats.
 * Launched objects sit in a list that tolerates gaps, which lets them leave during a step.
 */
#include "Game/SpellDirector/SpellDirector.h"

#include <algorithm>
#include <string>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Player.h"
#include "Game/SpellDirector/ProjectileModel.h"
#include "Helper/GameSession.h"

namespace Quorin {

namespace {
constexpr std::string_view kLogTopic = "SpellDirector";

std::string spellName(const SpellAsset* asset) {
    return asset ? std::string(toString(asset->spellId)) : std::string("(no spell)");
}
}  // namespace

// Without a session getter the time stands at 0, and battleStep likewise gives 0, so nothing
// advances.
float battleTime() {
    const auto& getter = GameSession::timeGetter();
    return getter ? getter() : 0.0f;
}

float battleStep() {
    const auto& getter = GameSession::deltaTimeGetter();
    return getter ? getter() : 0.0f;
}

// ---- life

void SpellDirector::onEnable() {
    battleFrame_.join([this] { onGameFrame(); });
}

void SpellDirector::onDisable() {
    battleFrame_.leave();
    // Attacks end with the director, as routines end with their host.
    for (AttackInfo& info : attackInfos_) info.running = false;
}

void SpellDirector::setData(Player* player, std::shared_ptr<SpellAsset> spellAsset, std::int32_t level) {
    player_ = player;
    spellAsset_ = std::move(spellAsset);
    spellLevel_ = level;
    updateStats();
    // Room for every pooled copy out at once and as many gaps before a step closes them, so that
    // a busy battle's steps never grow the list.
    std::size_t copies = 0;
    for (const ObjectPooler* pool : {projectilePooler.get(), projectileAwakenedPooler.get(), explosionPooler.get()})
        if (pool) copies += pool->pool.size();
    ticking_.reserve(2 * copies);
}

// The level may pass the last record: updateStats then uses the nearest one, while pullProjectile
// still compares the raw level.
void SpellDirector::upgradeLevel() {
    ++spellLevel_;
    updateStats();
}

Player* SpellDirector::player() const { return player_.get(); }

Enemy* SpellDirector::currentEnemy() const { return currentEnemy_.get(); }

void SpellDirector::destroy() { engine::SceneObject::destroy(owner()); }

// ---- stats

float SpellDirector::statBuffSum(float SpellStat::*field) const {
    const Player* p = player_.get();
    if (!p || !spellAsset_) return 0;
    const SpellGroup group = spellAsset_->spellGroup;
    float sum = p->equipmentBuff().spellStat().stat().*field + p->waveBonusBuff().spellStat().stat().*field +
                p->outterBuff().spellStat().stat().*field;
    const auto& training = p->spellTrainingBuff().groupStat().mapGroupStat();
    if (auto it = training.find(group); it != training.end()) sum += it->second.*field;
    const auto& outside = p->outterBuff().groupStat().mapGroupStat();
    if (auto it = outside.find(group); it != outside.end()) sum += it->second.*field;
    return sum;
}

float SpellDirector::getSkillDamageBuff() const {
    const Player* p = player_.get();
    if (!p || !spellAsset_) return 0;
    const SpellClass spellClass = spellAsset_->spellClass;
    auto classDamage = [spellClass](const SpellClassDamageModifier& m) {
        auto it = m.mapClassDamage().find(spellClass);
        return it == m.mapClassDamage().end() ? 0.0f : it->second;
    };
    // Group damage of trainings and research, class damage of every container, and the flat
    // damage fraction of the equipment, wave-bonus and outside stats.
    return statBuffSum(&SpellStat::damage) + classDamage(p->equipmentBuff().classDamage()) +
           classDamage(p->waveBonusBuff().classDamage()) + classDamage(p->fateBuff().classDamage()) +
           classDamage(p->outterBuff().classDamage());
}

float SpellDirector::getProjectileCountBase() {
    return (currentUpgradeAsset_ ? currentUpgradeAsset_->spellStat.projectileCount : 0.0f) +
           statBuffSum(&SpellStat::projectileCount);
}

// Needs currentUpgradeAsset_ to be set; updateStats does so before it calls this.
float SpellDirector::computeCritRate() {
    const Player* p = player_.get();
    return (p ? p->heroStat().critRate : 0.0f) + currentUpgradeAsset_->spellStat.critRate +
           statBuffSum(&SpellStat::critRate);
}

// Without a player or upgrade records the former stats stay as they were.
void SpellDirector::updateStats() {
    const Player* p = player_.get();
    if (!p) return;
    const auto count = spellAsset_ ? static_cast<std::int32_t>(spellAsset_->listUpgradeAsset.size()) : 0;
    if (count == 0) {
        engine::Log::error(kLogTopic, "spell " + spellName(spellAsset_.get()) + " has no upgrade records");
        return;
    }
    if (spellLevel_ < 1 || spellLevel_ > count) {
        engine::Log::error(kLogTopic, "spell " + spellName(spellAsset_.get()) + " has no level " +
                                          std::to_string(spellLevel_) + " (records 1 to " + std::to_string(count) +
                                          "); the nearest record stands");
    }
    // Levels count from 1 and records from 0: with 5 records, level 1 gives index 0 and level 7 is
    // held at index 4.
    const auto index = static_cast<std::size_t>(std::clamp(spellLevel_ - 1, 0, count - 1));
    // Points into the asset's list, so that list must not be resized while the director uses it;
    // the shared pointer keeps the asset itself alive.
    currentUpgradeAsset_ = &spellAsset_->listUpgradeAsset[index];
    const SpellStat& s = currentUpgradeAsset_->spellStat;
    damage_ = p->attackPower() * s.damage;
    skillDamageBuff_ = getSkillDamageBuff();
    monsterDamageBuff_ = p->waveBonusBuff().monsterBuff().takeMoreDamage();
    statCooldown_.reset().updateBaseValue(s.cooldown).updateBuff(statBuffSum(&SpellStat::cooldown));
    statDuration_.reset().updateBaseValue(s.duration).updateBuff(statBuffSum(&SpellStat::duration));
    statProjectileSpeed_.reset().updateBaseValue(s.projectileSpeed).updateBuff(statBuffSum(&SpellStat::projectileSpeed));
    statProjectileCount_.reset().updateBaseValue(getProjectileCountBase()).updateBuff(getProjectileCountBuff());
    statRange_.reset().updateBaseValue(s.range).updateBuff(statBuffSum(&SpellStat::range));
    // Penetration is taken from the record alone, with no buff sum.
    penetration_ = s.penetration;
    projectileInterval_.reset().updateBaseValue(s.projectileInterval).updateBuff(statBuffSum(&SpellStat::projectileInterval));
    critRate_ = computeCritRate();
    critDamage_ = (p->heroStat().critDamage) + s.critDamage + statBuffSum(&SpellStat::critDamage);
}

// With a cooldown of 4, the next attack at 10 and t = 7, the result is 3 / 4 = 0.75. A cooldown of
// zero or less counts as ready.
float SpellDirector::cooldownLeftFraction(float t) const {
    const float cooldown = statCooldown_.value();
    if (!(cooldown > 0)) return 0;
    // The first nextAttackTime is the lowest float: ready, not a huge negative fraction.
    return std::clamp((nextAttackTime_ - t) / cooldown, 0.0f, 1.0f);
}

// ---- hits

HitDamage& SpellDirector::getDamageData(Enemy* enemy, bool isCritHit) {
    HitDamage& hit = HitDamage::make(damage_, spellAsset_ ? spellAsset_->spellClass : SpellClass::None)
                         .setIsCritical(isCritHit)
                         .updateDamageBuffSkill(skillDamageBuff_)
                         .updateDamageBuffCrit(critDamage_)
                         .updateDamageBuffMonster(monsterDamageBuff_);
    // The hook runs last, so it receives the hit with its buffs in place.
    onDamageDataBuilt(hit, enemy);
    return hit;
}

// The explosion comes back placed but without a setData call, which is left to the caller; without
// a pool the result is null.
ProjectileModel* SpellDirector::getExplosionFromPooler(engine::Vector3 position) {
    if (!explosionPooler) {
        engine::Log::error(kLogTopic, "spell " + spellName(spellAsset_.get()) + " spawns an explosion without a pool");
        return nullptr;
    }
    return explosionPooler->pullCastedObjectNSetPosition<ProjectileModel>(position, true);
}

void SpellDirector::returnProjectileToPooler(ProjectileModel& projectile) {
    if (projectilePooler)
        projectilePooler->pushObject(projectile.owner());
    else
        projectile.owner()->setActive(false);
}

void SpellDirector::returnExplosionToPooler(ProjectileModel& explosion) {
    if (explosionPooler)
        explosionPooler->pushObject(explosion.owner());
    else
        explosion.owner()->setActive(false);
}

// ---- attacks

AttackInfo& SpellDirector::nextAttackInfo() {
    AttackInfo& info = attackInfos_[static_cast<std::size_t>(nextAttackInfoIndex_)];
    info.reset();
    nextAttackInfoIndex_ = (nextAttackInfoIndex_ + 1) % static_cast<std::int32_t>(attackInfos_.size());
    return info;
}

void SpellDirector::onGameFrame() {
    // Objects launched during this step are stepped from the next one on.
    const std::size_t launchedBefore = ticking_.size();
    const float t = battleTime();
    // Attacks already running take their step first; the one started now has its first step inside.
    for (AttackInfo& info : attackInfos_)
        if (info.running) stepAttack(info, t);
    if (t > nextAttackTime_) {
        coroutineAttack(nextAttackInfo());
        // Counted from the actual time, so lateness is not made up: with a cooldown of 1, an
        // attack due at 5 that starts at 5.03 is followed by one after 6.03.
        nextAttackTime_ = t + std::max(statCooldown_.value(), 0.0f);
    }
    // Must come before the projectiles step, because road travellers ask isPlainParent while
    // placing themselves.
    findPlainParents();
    tickProjectiles(launchedBefore);
}

void SpellDirector::findPlainParents() {
    const ObjectPooler* pools[] = {projectilePooler.get(), projectileAwakenedPooler.get(), explosionPooler.get()};
    for (std::size_t i = 0; i < plainParents_.size(); ++i) {
        plainParents_[i] = nullptr;
        if (!pools[i]) continue;
        const engine::SceneObject* o = pools[i]->owner();
        const engine::Quaternion r = o->rotation();
        // The comparison is exact; a parent that misses it by a rounding error just takes the
        // general path in placeOnRoad.
        const bool plain = r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && o->lossyScale() == engine::Vector3{1, 1, 1};
        if (plain) plainParents_[i] = o;
    }
}

void SpellDirector::coroutineAttack(AttackInfo& attackInfo) {
    const std::int32_t count = statProjectileCount_.valueInt();
    // With no interval the whole attack leaves at once with one sound and needs no AttackInfo;
    // otherwise stepAttack spreads the shots over several steps, with a sound for each.
    if (projectileInterval_.value() <= 0) {
        for (std::int32_t j = 0; j < count; ++j) fireProjectile(j);
        playReleaseSound();
        return;
    }
    attackInfo.running = true;
    attackInfo.startCount = count;
    stepAttack(attackInfo, battleTime());
}

void SpellDirector::stepAttack(AttackInfo& attackInfo, float t) {
    // The count of this attack: the one it started with, or fewer when it dropped since.
    const std::int32_t count = std::min(attackInfo.startCount, statProjectileCount_.valueInt());
    // At most one shot leaves per step. With an interval of 0.1 and steps of 0.25 the shots follow
    // 0.25 apart, as missed ones are not caught up.
    if (attackInfo.firedCount < count && t > attackInfo.lastFireTime + projectileInterval_.value()) {
        fireProjectile(attackInfo.firedCount);
        attackInfo.lastFireTime = t;
        ++attackInfo.firedCount;
        playReleaseSound();
    }
    // Tested outside the branch, so an attack also ends when the count drops: started with 5 and 3
    // fired, a fall to 3 ends it here.
    if (attackInfo.firedCount >= count) attackInfo.running = false;
}

void SpellDirector::fireProjectile(std::int32_t projectileIndex) {
    if (ProjectileModel* projectile = pullProjectile(projectileIndex)) projectile->setData(this, projectileIndex);
}

ProjectileModel* SpellDirector::pullProjectile(std::int32_t projectileIndex) {
    ObjectPooler* pool = spellLevel_ < 6 ? projectilePooler.get() : projectileAwakenedPooler.get();
    if (!pool) return nullptr;
    // Asked before the pull and the launch: some directors pick an enemy in this call, and the
    // projectile's onLaunch reads that choice.
    const engine::Vector3 position = getProjectilePosition(projectileIndex);
    return pool->pullCastedObjectNSetPosition<ProjectileModel>(position, true);
}

void SpellDirector::playReleaseSound() {
    ++releaseCount_;
    if (!soundProjectileRelease.hasClip()) return;
    if (SoundManager* sounds = SoundManager::instance()) sounds->playClip(soundProjectileRelease);
}

// ---- stepping launched objects

void SpellDirector::addTicking(ProjectileModel& projectile) {
    projectile.tickSlot_ = ticking_.size();
    ticking_.push_back(&projectile);
}

void SpellDirector::removeTicking(ProjectileModel& projectile) {
    const std::size_t slot = projectile.tickSlot_;
    projectile.tickSlot_ = ProjectileModel::kNotTicking;
    if (slot < ticking_.size() && ticking_[slot] == &projectile) {
        // Emptied rather than erased, because tickProjectiles may be walking the list and the
        // other objects' slots must hold. An object removed a second time fails the test above and
        // is not counted as another gap.
        ticking_[slot] = nullptr;
        ++tickingGaps_;
    }
}

void SpellDirector::tickProjectiles(std::size_t count) {
    // Walks by index, since a launch during the loop can grow the list and move its storage.
    for (std::size_t i = 0; i < count && i < ticking_.size(); ++i)
        if (ProjectileModel* p = ticking_[i]) p->onGameFrame();
    if (tickingGaps_ == 0) return;
    // Close the gaps, keeping launch order.
    std::size_t out = 0;
    // The write position never passes the read position, so no unread entry is lost: A, gap, B, C
    // becomes A, B, C, and B's slot goes from 2 to 1. With a stale slot removeTicking would miss
    // its object.
    for (ProjectileModel* p : ticking_) {
        if (!p) continue;
        p->tickSlot_ = out;
        ticking_[out++] = p;
    }
    ticking_.resize(out);
    tickingGaps_ = 0;
}

// ---- families

engine::Vector3 CenterPointSpellDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) {
    const Player* p = player();
    if (!p) return {};
    // The player's own position stands in when no shooting point is set.
    return p->shootingPoint ? p->shootingPoint->position() : p->owner()->position();
}

}  // namespace Quorin
