#pragma once

#include <memory>
#include <utility>

#include "AssetData/SpellAsset.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The details of one of the player's spells in battle. A stand-in that keeps its data until its
// screen is built.
class PopupSpellInfo : public Popup {
public:
    std::shared_ptr<SpellAsset> spellAsset;

    void setSpell(std::shared_ptr<SpellAsset> spell) { spellAsset = std::move(spell); }
};

}  // namespace Quorin
