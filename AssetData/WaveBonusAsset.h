#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Color.h"

#include <cstdint>
#include <string>

namespace Quorin {

// A wave bonus; curses and fate cards share its fields and are told apart by their type.
struct WaveBonusAsset {
    std::int32_t id = 0;
    GradeColor grade = GradeColor::None;
    std::string displayName;
    std::string description;
    float value1 = 0;
    engine::Color colorTextName;
    std::string icon;  // resource name

    virtual ~WaveBonusAsset() = default;
};

struct CurseAsset : WaveBonusAsset {};

struct FateAsset : WaveBonusAsset {};

}  // namespace Quorin
