#include "Game/Player.h"

#include "Framework/Utility/EventRecords.h"

namespace Quorin {

void Player::addWaveBonus(const WaveBonusAsset& /*waveBonusAsset*/) {}

void Player::addCurse(const CurseAsset& curseAsset) { OnBonusAssetAddedEvent::trigger(&curseAsset); }

void Player::setData(std::shared_ptr<HeroAsset> /*heroAsset*/, UserProfile* /*user*/) {}

Enemy* Player::spawnEnemy(const EnemySpawnStat& /*stat*/, engine::SceneObject* /*enemyPoint*/) { return nullptr; }

void Player::setEnemiesPaused(bool /*paused*/) {}

}  // namespace Quorin
