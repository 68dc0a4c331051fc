#pragma once

#include <string>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Color.h"

namespace Quorin {

// The registry's looks of grades and spell classes, read the same way by every hero and relic
// widget: white and no frame when the registry or its entry is missing.
class LobbyGradeLooks {
public:
    static std::string frameOf(HeroGrade grade);
    static engine::Color colorOf(HeroGrade grade);
    static engine::Color colorOf(SpellClass spellClass);
};

}  // namespace Quorin
