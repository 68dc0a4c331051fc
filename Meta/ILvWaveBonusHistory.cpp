/*
 * Fills one history row from an asset whose concrete type picks everything: the label, the catalog
 * that words the effect, and the colour pair. The three are settled first, then written to
 * whichever text handles are set.
 */
#include "Meta/ILvWaveBonusHistory.h"

#include "Engine/Text.h"
#include "Helper/CurseCatalog.h"
#include "Helper/FateCatalog.h"
#include "Helper/WaveBonusCatalog.h"
#include "Meta/MetaWaveBonus.h"

namespace Quorin {

void ILvWaveBonusHistory::setData(const WaveBonusAsset& asset) {
    std::string_view label = kLabelWaveBonus;
    std::string effect;
    MetaWaveBonus::ColorPair colors;
    // Without a MetaWaveBonus instance the row still gets its texts, in the colours of a
    // default-constructed ColorPair.
    const MetaWaveBonus* meta = MetaWaveBonus::instance();
    if (const auto* curse = dynamic_cast<const CurseAsset*>(&asset)) {
        label = kLabelCurse;
        effect = CurseCatalog::getStringCurseEffect(*curse);
        if (meta) colors = meta->colorCurse;
    } else if (const auto* fate = dynamic_cast<const FateAsset*>(&asset)) {
        label = kLabelFate;
        effect = FateCatalog::getStringFateEffect(*fate);
        if (meta) colors = meta->colorFate;
    } else {
        effect = WaveBonusCatalog::getStringWaveBonusEffect(asset);
        if (meta) colors = meta->colorBonus;
    }
    if (textName) {
        textName->text = std::string(label);
        textName->color = colors.value1;
    }
    if (textEffect) {
        textEffect->text = effect;
        textEffect->color = colors.value2;
    }
}

}  // namespace Quorin
