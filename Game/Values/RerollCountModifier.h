#pragma once

#include <cstdint>

#include "Engine/Saturate.h"

namespace Quorin {

// Extra refreshes of the spell level-up choice.
class RerollCountModifier {
public:
    std::int32_t value() const { return value_; }

    void updateValue(std::int32_t amount) { value_ = engine::saturatingAdd(value_, amount); }
    void addBuff(const RerollCountModifier& from) { value_ = engine::saturatingAdd(value_, from.value_); }

private:
    std::int32_t value_ = 0;
};

}  // namespace Quorin
