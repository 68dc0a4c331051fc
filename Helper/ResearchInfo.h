#pragma once

#include <cstdint>

#include "AssetData/ResearchAsset.h"

namespace Quorin {

// The two research trees.
enum class ResearchType : std::int32_t {
    Hero = 0,
    Spell = 1,
};

// A tapped research node, as the research screen hands it to the detail popup.
struct ResearchInfo {
    ResearchType researchType = ResearchType::Hero;
    int id = 0;  // the node's number in its tree
    ResearchAsset asset;
    bool isParentUnlocked = false;  // the node may be bought
};

}  // namespace Quorin
