/*
 * Accumulates a stat from base amounts and buffs and refreshes the cached result on every change,
 * so updates may come in any order; reset() clears earlier amounts before a rebuild.
 */
#pragma once

#include <cstdint>

namespace Quorin {

// One built spell stat: value = baseValue × (1 + buff) after every change.
class StatBuilder {
public:
    StatBuilder& reset() {
        baseValue_ = buff_ = value_ = 0;
        return *this;
    }
    StatBuilder& updateBaseValue(float amount) {
        baseValue_ += amount;
        value_ = baseValue_ * (buff_ + 1);
        return *this;
    }
    StatBuilder& updateBuff(float amount) {
        // Buffs add up before they multiply: base 10 with 0.2 and 0.3 gives 15, not 15.6.
        buff_ += amount;
        value_ = baseValue_ * (buff_ + 1);
        return *this;
    }
    float baseValue() const { return baseValue_; }
    float buff() const { return buff_; }
    float value() const { return value_; }
    std::int32_t valueInt() const;

private:
    float baseValue_ = 0;
    float buff_ = 0;
    float value_ = 0;
};

}  // namespace Quorin
