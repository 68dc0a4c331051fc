#pragma once

#include <cstdint>

#include "Engine/Saturate.h"

namespace Quorin {

// Extra battle coins at the start, and the fraction added to every positive coin gain.
class StartingCoinModifier {
public:
    std::int32_t value() const { return value_; }
    float acquisitionBuff() const { return acquisitionBuff_; }

    void updateValue(std::int32_t amount) { value_ = engine::saturatingAdd(value_, amount); }
    void updateAcquisitionBuff(float amount) { acquisitionBuff_ += amount; }
    void addBuff(const StartingCoinModifier& from) {
        value_ = engine::saturatingAdd(value_, from.value_);
        acquisitionBuff_ += from.acquisitionBuff_;
    }

private:
    std::int32_t value_ = 0;
    float acquisitionBuff_ = 0;
};

}  // namespace Quorin
