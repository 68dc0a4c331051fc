/*
 * Plain data for one piece of equipment; the registry holds such records both in a list and in a
 * map keyed by spell class.
 */
#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/ValueFormation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorin {

struct EquipmentAsset {
    std::int32_t id = 0;
    GradeColor grade = GradeColor::None;
    SpellClass affectedClass = SpellClass::None;
    std::string icon;  // resource name
    std::string displayName;
    std::string description;
    std::vector<ValueFormation> listValue;
};

}  // namespace Quorin
