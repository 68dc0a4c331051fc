#pragma once

#include <cstdint>

#include "AssetData/Vocabulary/EnumNames.h"

namespace Quorin {

// Which way an enemy's picture looks.
enum class FaceDirection : std::int32_t {
    Left = 0,
    Right = 1,
};

// Where an enemy's object moves among its siblings (later siblings draw on top).
enum class SiblingReorder : std::int32_t {
    None = 0,
    FirstSibling = 1,
    LastSibling = 2,
};

template <>
struct EnumTable<FaceDirection> {
    static constexpr std::string_view typeName = "FaceDirection";
    static constexpr EnumEntry<FaceDirection> entries[] = {{FaceDirection::Left, "Left"}, {FaceDirection::Right, "Right"}};
};

template <>
struct EnumTable<SiblingReorder> {
    static constexpr std::string_view typeName = "SiblingReorder";
    static constexpr EnumEntry<SiblingReorder> entries[] = {
        {SiblingReorder::None, "None"},
        {SiblingReorder::FirstSibling, "FirstSibling"},
        {SiblingReorder::LastSibling, "LastSibling"},
    };
};

// How an enemy turns and sorts when it enters a section of the road.
struct FacingOrder {
    FaceDirection faceDirection = FaceDirection::Left;
    SiblingReorder reorder = SiblingReorder::None;
    bool resetSortingGroupOrder = false;
    std::int32_t newSortingOrder = 0;

    bool operator==(const FacingOrder&) const = default;
};

}  // namespace Quorin
