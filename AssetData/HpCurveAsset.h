#pragma once

#include <vector>

namespace Quorin {

// One key of a curve: its value at a time, with the slopes on either side (0 gives a flat key).
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve from a round fraction in [0, 1] (round index / (rounds − 1)) to the share of the way from
// a stage's first-round hit points to its last-round ones; keys in ascending time.
struct HpCurveAsset {
    std::vector<CurveKey> listKey;
};

}  // namespace Quorin
