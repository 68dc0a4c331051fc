#pragma once

#include "AssetData/IdAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"

#include <string>

namespace Quorin {

struct HeroAsset : IdAsset {
    std::string displayName;
    HeroGrade grade = HeroGrade::None;
    SpellId exclusiveSpell = SpellId::None;  // the spell only this hero has
    std::string primarySprite;               // resource name of the hero's picture
};

}  // namespace Quorin
