#pragma once

#include "AssetData/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Game/SpellDirector/SpellDirector.h"

#include <map>

namespace Quorin {

// What the player owns during one battle. So far only its learned spells: one director per
// spell, held by handle, so a destroyed director reads as none.
class Player : public engine::Component {
public:
    std::map<SpellId, engine::Handle<SpellDirector>> mapSpellDirector;
};

}  // namespace Quorin
