#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Saturate.h"

// Numbers authored inside content records together with the text they are shown in.
namespace Quorin {

// A plain value; a percentage holds a fraction (0.15 is shown as 15).
struct ValueFormation {
    bool isPercentage = false;
    float value = 0;

    ValueFormation() = default;
    ValueFormation(float value, bool isPercentage) : isPercentage(isPercentage), value(value) {}

    float displayedValue() const { return isPercentage ? value * 100 : value; }
    // Cut toward zero; a value beyond the int range gives its nearest end, NaN 0.
    std::int32_t valueInt() const { return engine::saturatingCast<std::int32_t>(value); }
};

// A value that grows by incrementValue every incrementInterval levels.
struct ValueIncrement : ValueFormation {
    float incrementValue = 0;
    std::int32_t incrementInterval = 1;

    // An interval of 0 never steps; a negative one steps backwards.
    float getValue(std::int32_t upgradedLevel) const {
        // In 64 bits: the lowest level over an interval of -1 does not fit 32.
        const std::int64_t steps =
            incrementInterval == 0 ? 0 : std::int64_t{upgradedLevel} / std::int64_t{incrementInterval};
        return value + incrementValue * static_cast<float>(steps);
    }
    float getDisplayedValue(std::int32_t upgradedLevel) const {
        const float v = getValue(upgradedLevel);
        return isPercentage ? v * 100 : v;
    }
    float displayedIncrementValue() const { return isPercentage ? incrementValue * 100 : incrementValue; }
};

// A format text with one value per placeholder {0}, {1}, ...
// Formatting fails (and gives `content` unchanged) when the list is shorter than the placeholders.
struct StringFormation {
    std::string content;
    std::vector<ValueFormation> listValue;

    // `content` with each entry's displayedValue, as a float, in list order.
    std::string getFormattedContent() const;
};

struct StringValueIncrement {
    std::string content;
    std::vector<ValueIncrement> listValue;

    // `content` with each entry's getDisplayedValue(upgradedLevel), as a float, in list order.
    std::string getFormattedContent(std::int32_t upgradedLevel) const;
};

}  // namespace Quorin
