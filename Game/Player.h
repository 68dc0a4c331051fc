#pragma once

#include "AssetData/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Game/SpellDirector/SpellDirector.h"

#include <cstdint>
#include <map>

namespace Quorin {

// What the player owns during one battle. So far its learned spells (one director per spell,
// held by handle, so a destroyed director reads as none) and the entry points of the round
// choices; the choices' effects on the in-battle modifiers come with the player's battle state.
class Player : public engine::Component {
public:
    std::map<SpellId, engine::Handle<SpellDirector>> mapSpellDirector;

    // The level of the learned spell's director; 0 when not learned or its director is gone.
    std::int32_t learnedLevel(SpellId spellId) const;

    // Raises nothing.
    void addWaveBonus(const WaveBonusAsset& waveBonusAsset);
    // Raises OnBonusAssetAddedEvent with the curse.
    void addCurse(const CurseAsset& curseAsset);

protected:
    // Installs the catalogs' reader of learned levels.
    void onCreate() override;
};

}  // namespace Quorin
