/*
 * Draws held cards against the cost: 3 of 12 gives a fill of 0.25 and "3/12".
 */
#include "Game/Lobby/UiSliderReservedCard.h"

#include <string>

#include "Framework/Utility/StringUtility.h"

namespace Quorin {

void UiSliderReservedCard::setData(std::int32_t upgradeCardCost, std::int32_t reservedCards) {
    SliderText* slider = sliderReservedCard.get();
    if (!slider) return;
    // Returning here also keeps a zero cost out of the division below.
    if (upgradeCardCost <= 0) {
        slider->setValue(0);
        slider->setText(std::string(kMaxText));
        return;
    }
    slider->setValue(static_cast<float>(reservedCards) / static_cast<float>(upgradeCardCost));
    slider->setText(StringUtility::FormatString(kCountFormat, reservedCards, upgradeCardCost));
}

}  // namespace Quorin
