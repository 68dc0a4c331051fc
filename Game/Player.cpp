#include "Game/Player.h"

#include "Framework/Utility/EventRecords.h"

namespace Quorin {

void Player::addWaveBonus(const WaveBonusAsset& /*waveBonusAsset*/) {}

void Player::addCurse(const CurseAsset& curseAsset) { OnBonusAssetAddedEvent::trigger(&curseAsset); }

}  // namespace Quorin
