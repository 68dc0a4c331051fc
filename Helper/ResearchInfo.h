#pragma once

#include <cstdint>
#include <string_view>

#include "AssetData/Vocabulary/EnumNames.h"
#include "AssetData/ResearchAsset.h"

namespace Quorin {

// The two research trees. The names are parts of saved keys.
enum class ResearchType : std::int32_t {
    Hero = 0,
    Spell = 1,
};

template <>
struct EnumTable<ResearchType> {
    static constexpr std::string_view typeName = "ResearchType";
    static constexpr EnumEntry<ResearchType> entries[] = {
        {ResearchType::Hero, "Hero"},
        {ResearchType::Spell, "Spell"},
    };
};

// The node the research screen hands to its detail popup when tapped.
struct ResearchInfo {
    ResearchType researchType = ResearchType::Hero;
    std::int32_t id = 0;  // the node's pre-order number in its tree, from 1
    ResearchAsset asset;  // a copy: the popup may outlive a reload of the content
    bool isParentUnlocked = false;  // the node may be bought
};

// The lobby's name for the same record: what a research node hands to the detail popup.
using ResearchNodeInfo = ResearchInfo;

}  // namespace Quorin
