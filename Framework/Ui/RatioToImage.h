#pragma once

#include <string>

#include "Engine/Vector.h"

namespace Quorin {

// One row of an aspect table: at screen aspect `ratio` (width / height) the element takes this
// uniform scale, local position and (optionally) picture.
struct RatioToImage {
    float ratio = 0;
    float lScale = 1;
    engine::Vector3 lPosition;
    std::string sprite;  // may be empty

    RatioToImage() = default;
    RatioToImage(const RatioToImage&) = default;
    RatioToImage& operator=(const RatioToImage&) = default;
    RatioToImage(float ratio, float lScale, engine::Vector3 lPosition, std::string sprite)
        : ratio(ratio), lScale(lScale), lPosition(lPosition), sprite(std::move(sprite)) {}

    // Same sprite, ratio and scale, and positions less than 1e-5 apart; false for none.
    bool IsEqual(const RatioToImage* rTI) const;
    // For debugging.
    std::string toString() const;
};

}  // namespace Quorin
