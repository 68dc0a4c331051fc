#include "Game/SpellDirector/SpellDirector.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Player.h"

namespace Quorin {

void SpellDirector::onEnable() {
    battleFrame_.join([this] { onGameFrame(); });
}

void SpellDirector::onDisable() { battleFrame_.leave(); }

void SpellDirector::setData(Player* player, std::shared_ptr<SpellAsset> spellAsset, std::int32_t level) {
    player_ = player;
    spellAsset_ = std::move(spellAsset);
    spellLevel_ = level;
    updateStats();
}

void SpellDirector::upgradeLevel() {
    ++spellLevel_;
    updateStats();
}

Player* SpellDirector::player() const { return player_.get(); }

void SpellDirector::destroy() { engine::SceneObject::destroy(owner()); }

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

float SpellDirector::skillDamageBuff() const {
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

void SpellDirector::updateStats() {
    const Player* p = player_.get();
    if (!p || !spellAsset_ || spellAsset_->listUpgradeAsset.empty()) return;
    const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(
        spellLevel_ - 1, 0, static_cast<std::int32_t>(spellAsset_->listUpgradeAsset.size()) - 1));
    currentUpgradeAsset_ = &spellAsset_->listUpgradeAsset[index];
    const SpellStat& s = currentUpgradeAsset_->spellStat;
    damage_ = p->attackPower() * s.damage;
    skillDamageBuff_ = skillDamageBuff();
    monsterDamageBuff_ = p->waveBonusBuff().monsterBuff().takeMoreDamage();
    statCooldown_.reset().updateBaseValue(s.cooldown).updateBuff(statBuffSum(&SpellStat::cooldown));
    statDuration_.reset().updateBaseValue(s.duration).updateBuff(statBuffSum(&SpellStat::duration));
    statProjectileSpeed_.reset().updateBaseValue(s.projectileSpeed).updateBuff(statBuffSum(&SpellStat::projectileSpeed));
    statProjectileCount_.reset().updateBaseValue(s.projectileCount + statBuffSum(&SpellStat::projectileCount));
    statRange_.reset().updateBaseValue(s.range).updateBuff(statBuffSum(&SpellStat::range));
    penetration_ = s.penetration;
    projectileInterval_.reset().updateBaseValue(s.projectileInterval).updateBuff(statBuffSum(&SpellStat::projectileInterval));
    critRate_ = p->heroStat().critRate + s.critRate + statBuffSum(&SpellStat::critRate);
    critDamage_ = p->heroStat().critDamage + s.critDamage + statBuffSum(&SpellStat::critDamage);
}

HitDamage& SpellDirector::getDamageData(Enemy* /*enemy*/, bool isCritHit) {
    return HitDamage::make(damage_, spellAsset_ ? spellAsset_->spellClass : SpellClass::None)
        .setIsCritical(isCritHit)
        .updateDamageBuffSkill(skillDamageBuff_)
        .updateDamageBuffCrit(critDamage_)
        .updateDamageBuffMonster(monsterDamageBuff_);
}

void SpellDirector::onGameFrame() {
    const GcBastovar* director = GcBastovar::instance();
    if (!director) return;
    const float t = director->time();
    if (!(t > nextAttackTime_)) return;
    attack();
    nextAttackTime_ = t + statCooldown_.value();
}

void SpellDirector::attack() {
    Player* p = player_.get();
    if (!p) return;
    // A copy: a kill takes the enemy off the player's list during the attack. Reused, so steady
    // attacks allocate nothing.
    static std::vector<Enemy*> enemies;
    enemies.assign(p->listEnemy().begin(), p->listEnemy().end());
    const int shots = std::max(1, statProjectileCount_.valueInt());
    // Bosses first, then elites, then the enemies that have walked longest (list order), one shot
    // each.
    int fired = 0;
    for (EnemyRank rank : {EnemyRank::Boss, EnemyRank::Elite, EnemyRank::Normal}) {
        for (Enemy* target : enemies) {
            if (fired >= shots) return;
            if (target->stat().rank != rank || !target->isAlive()) continue;
            ++fired;
            const bool crit = BattleRandom::gameplay().value() < critRate_;
            target->takeDamage(getDamageData(target, crit));
        }
    }
}

}  // namespace Quorin
