#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"

#include <string>

namespace Quorin {

// Weights and effect texts of fate cards. The fate screen weighs its cards by the wave-bonus
// rates; these fate rates are kept for the cards' own use.
class FateCatalog {
public:
    static float getFateRateByGrade(GradeColor grade);
    // The description filled with value1 × 100, or value1 itself for the coin card (id 2).
    static std::string getStringFateEffect(const FateAsset& fateAsset);
};

}  // namespace Quorin
