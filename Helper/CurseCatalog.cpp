/*
 * Gives curses one constant weight and fills their descriptions, so that a value1 of 0.25 is
 * passed on as 25.
 */
#include "Helper/CurseCatalog.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

float CurseCatalog::getCurseRateByGrade(GradeColor) {
    return 1;
}

std::string CurseCatalog::getStringCurseEffect(const CurseAsset& curseAsset) {
    return StringUtility::FormatString(curseAsset.description, NumberFormatter::formatNumber(curseAsset.value1 * 100));
}

}  // namespace Quorin
