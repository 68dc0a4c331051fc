#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"

#include <string>

namespace Quorin {

// Weights and effect texts of the endless dungeon's curses.
class CurseCatalog {
public:
    // Every grade weighs the same.
    static float getCurseRateByGrade(GradeColor grade);
    // The description filled with value1 × 100.
    static std::string getStringCurseEffect(const CurseAsset& curseAsset);
};

}  // namespace Quorin
