#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Ui/SliderText.h"

namespace Quorin {

// The cards held toward the next level of a hero or relic, as a bar and "held/needed"; at the
// highest level (no cost) an empty bar and the maximum marker.
class UiSliderReservedCard : public engine::Component {
public:
    static constexpr std::string_view kMaxText = "MAX";
    static constexpr std::string_view kCountFormat = "{0}/{1}";

    engine::Handle<SliderText> sliderReservedCard;

    void setData(std::int32_t upgradeCardCost, std::int32_t reservedCards);
    // The cost the bar shows for an item at `level`: the one card that unlocks an item not owned
    // (its upgrade cost would be 0, the maximum marker), none at the highest level, else the
    // upgrade's cost.
    static std::int32_t shownCost(std::int32_t level, std::int32_t maxLevel, std::int32_t upgradeCardCost) {
        return level <= 0 ? 1 : level >= maxLevel ? 0 : upgradeCardCost;
    }
};

}  // namespace Quorin
