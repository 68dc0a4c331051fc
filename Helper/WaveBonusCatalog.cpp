/*
 * Gives wave bonuses a weight that falls as the grade rises, and fills a bonus description with
 * its formatted value.
 */
#include "Helper/WaveBonusCatalog.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {
constexpr int kCoinBonusId = 4;  // a number of coins, not a fraction
}  // namespace

float WaveBonusCatalog::getWaveBonusRateByGrade(GradeColor grade) {
    switch (grade) {
    case GradeColor::Green: return 0.9f;
    case GradeColor::Blue: return 0.7f;
    case GradeColor::Purple: return 0.5f;
    case GradeColor::Red: return 0.3f;
    // An unlisted grade weighs most, above Green's 0.9.
    default: return 1;
    }
}

bool WaveBonusCatalog::shouldAddToHistory(const WaveBonusAsset&) {
    return true;
}

std::string WaveBonusCatalog::getStringWaveBonusEffect(const WaveBonusAsset& waveBonusAsset) {
    // A value1 of 0.15 is shown as 15; for the coin bonus, 30 stays 30.
    const float number = waveBonusAsset.id == kCoinBonusId ? waveBonusAsset.value1 : waveBonusAsset.value1 * 100;
    return StringUtility::FormatString(waveBonusAsset.description, NumberFormatter::formatNumber(number));
}

}  // namespace Quorin
