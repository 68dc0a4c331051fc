/*
 * Shows a wave bonus on a choice card, leaves the selection animation to ChoiceCardMotion and
 * reports a tap to the open PopupWaveBonus, if there is one.
 */
#include "Popup/ILvWaveBonus.h"

#include <utility>

#include "Engine/CanvasGroup.h"
#include "Engine/Text.h"
#include "Helper/WaveBonusCatalog.h"
#include "Popup/ChoiceCardMotion.h"
#include "Popup/PopupWaveBonus.h"

namespace Quorin {

void ILvWaveBonus::setData(std::shared_ptr<WaveBonusAsset> waveBonusAsset) {
    waveBonusAsset_ = std::move(waveBonusAsset);
    // A null asset replaces the stored one but leaves the old texts on the card.
    if (!waveBonusAsset_) return;
    if (textName) {
        textName->text = waveBonusAsset_->displayName;
        textName->color = waveBonusAsset_->colorTextName;
    }
    if (textEffect) textEffect->text = WaveBonusCatalog::getStringWaveBonusEffect(*waveBonusAsset_);
}

void ILvWaveBonus::showSelectedAnimation(bool isSelected) {
    ChoiceCardMotion::showSelected(*owner(), canvasGroup.get(), isSelected);
}

void ILvWaveBonus::onClick() {
    if (PopupWaveBonus* popup = PopupWaveBonus::instance()) popup->onSelectCard(*this);
}

}  // namespace Quorin
