#pragma once

#include <vector>

namespace engine {

// How a curve runs from a key to the next one.
enum class KeyInterpolation {
    Smooth,    // cubic through both keys, leaving with this key's outTangent, arriving with the next one's inTangent
    Linear,    // straight line to the next key
    Constant,  // holds this key's value up to the next key
};

// One key: a value at a time, with slopes (value per unit of time) for smooth pieces.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    KeyInterpolation interpolation = KeyInterpolation::Smooth;
};

// A value over time through keys, kept in time order. Before the first key it holds the first
// value, after the last the last value; no keys give 0. At a time held by two keys the curve
// jumps: the later key's value holds from that time on. A non-finite t reads as the first key's
// time; a non-finite tangent counts as 0. Evaluating allocates nothing.
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }
    // A straight line from (t0, v0) to (t1, v1), clamped outside.
    static KeyframeCurve linear(float t0, float v0, float t1, float v1);

    // Sorted by time (keys of equal time keep their order).
    void setKeys(std::vector<Keyframe> keys);
    void addKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    float evaluate(float t) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
