#include "Engine/KeyframeCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float finiteOr0(float v) { return std::isfinite(v) ? v : 0; }
}  // namespace

KeyframeCurve KeyframeCurve::linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return KeyframeCurve({{t0, v0, slope, slope, KeyInterpolation::Linear}, {t1, v1, slope, slope, KeyInterpolation::Linear}});
}

void KeyframeCurve::setKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void KeyframeCurve::addKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float KeyframeCurve::evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (!std::isfinite(t)) t = keys_.front().time;
    if (t < keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The last key at or before t, and the one after it (t lies before the last key's time).
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float u = (t - a.time) / span;
    switch (a.interpolation) {
        case KeyInterpolation::Constant:
            return a.value;
        case KeyInterpolation::Linear:
            return a.value + (b.value - a.value) * u;
        case KeyInterpolation::Smooth:
            break;
    }
    // Cubic Hermite with slopes scaled to the piece's length.
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * span * finiteOr0(a.outTangent) + h01 * b.value + h11 * span * finiteOr0(b.inTangent);
}

}  // namespace engine
