#pragma once

#include "Engine/Component.h"
#include "Engine/Listeners.h"

namespace engine {

// A value between a minimum and a maximum (a progress bar, a volume). A value set is rounded to
// the nearest integer when wholeNumbers is on, then kept in [min, max] (the bounds taken in either
// order); not a number reads as the lower bound, and a bound that is not a number is refused. A change runs the value-changed listeners with the
// new value; changing the bounds or wholeNumbers re-clamps the value, which notifies when it moves.
class Slider : public Component {
public:
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value's place between the bounds, 0 to 1 (0 when the bounds are equal).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float min);
    void setMaxValue(float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

private:
    float constrain(float v) const;
    void set(float v, bool notify);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
