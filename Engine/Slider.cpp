/*
 * Routes changes to the value and its bounds through set, which constrains the candidate, stops
 * when nothing moved, and stores before it notifies, so a listener already reads the new value.
 */
#include "Engine/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::constrain(float v) const {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (std::isnan(v)) return lo;
    if (wholeNumbers_) v = std::round(v);
    return std::clamp(v, lo, hi);
}

void Slider::set(float v, bool notify) {
    v = constrain(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float value) { set(value, true); }

void Slider::setValueWithoutNotify(float value) { set(value, false); }

float Slider::normalizedValue() const {
    if (min_ == max_) return 0;
    // Reversed bounds work because the signs cancel: min 10, max 0 and value 7.5 give -2.5 / -10 =
    // 0.25.
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) t = 0;
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::setMinValue(float min) {
    if (std::isnan(min)) return;
    min_ = min;
    // Feeding the old value back through set re-clamps it against the new bound.
    setValue(value_);
}

void Slider::setMaxValue(float max) {
    if (std::isnan(max)) return;
    max_ = max;
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

}  // namespace engine
