/*
 * Gives fate cards a weight by grade and fills their description with one number, scaled according
 * to the card's id.
 */
#include "Helper/FateCatalog.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {
constexpr int kCoinFateId = 2;  // a number of coins, not a fraction
}  // namespace

float FateCatalog::getFateRateByGrade(GradeColor grade) {
    switch (grade) {
    case GradeColor::Green: return 0.9f;
    case GradeColor::Blue: return 0.8f;
    case GradeColor::Purple: return 0.6f;
    case GradeColor::Red: return 0.4f;
    default: return 1;
    }
}

std::string FateCatalog::getStringFateEffect(const FateAsset& fateAsset) {
    // A value1 of 0.25 is shown as 25, while the coin card's value1 of 25 stays 25 instead of
    // becoming 2500.
    const float number = fateAsset.id == kCoinFateId ? fateAsset.value1 : fateAsset.value1 * 100;
    return StringUtility::FormatString(fateAsset.description, NumberFormatter::formatNumber(number));
}

}  // namespace Quorin
