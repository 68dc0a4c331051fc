/*
 * Stores a cell's bonus and shows its icon; a null bonus leaves the old sprite.
 */
#include "Popup/ILvFate.h"

#include <utility>

#include "Engine/Image.h"

namespace Quorin {

void ILvFate::setData(std::shared_ptr<WaveBonusAsset> bonusAsset) {
    bonusAsset_ = std::move(bonusAsset);
    if (icon && bonusAsset_) icon->sprite = bonusAsset_->icon;
}

}  // namespace Quorin
