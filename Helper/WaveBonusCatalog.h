#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"

#include <string>

namespace Quorin {

// Weights and effect texts of wave bonuses. The fate screen also weighs its cards by these rates.
class WaveBonusCatalog {
public:
    static float getWaveBonusRateByGrade(GradeColor grade);
    static bool shouldAddToHistory(const WaveBonusAsset& waveBonusAsset);
    // The description filled with value1 × 100, or value1 itself for the coin bonus (id 4).
    static std::string getStringWaveBonusEffect(const WaveBonusAsset& waveBonusAsset);
};

}  // namespace Quorin
