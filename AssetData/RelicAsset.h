#pragma once

#include "AssetData/IdAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/ValueFormation.h"

#include <string>

namespace Quorin {

struct RelicAsset : IdAsset {
    std::string displayName;
    std::string icon;  // resource name
    HeroGrade grade = HeroGrade::None;
    SpellGroup affectedGroup = SpellGroup::None;
    std::string effect;  // format text with {0} to {2} for the three values
    ValueIncrement value1;
    ValueIncrement value2;
    ValueIncrement value3;
};

}  // namespace Quorin
