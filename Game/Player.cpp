#include "Game/Player.h"

#include "Framework/Utility/EventRecords.h"
#include "Helper/SpellCatalog.h"

namespace Quorin {

void Player::onCreate() {
    SpellCatalog::learnedSpellLevel = [](const Player& player, SpellId spellId) { return player.learnedLevel(spellId); };
}

std::int32_t Player::learnedLevel(SpellId spellId) const {
    const auto it = mapSpellDirector.find(spellId);
    return it != mapSpellDirector.end() && it->second ? it->second->spellLevel() : 0;
}

void Player::addWaveBonus(const WaveBonusAsset& /*waveBonusAsset*/) {}

void Player::addCurse(const CurseAsset& curseAsset) { OnBonusAssetAddedEvent::trigger(&curseAsset); }

}  // namespace Quorin
