#include "Framework/Utility/ValueFormation.h"

#include <span>

#include "Framework/Utility/ListUtility.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

std::string StringFormation::getFormattedContent() const {
    const auto args = ListUtility::extractToArray(listValue, [](const ValueFormation& v) {
        return FormatArg(v.displayedValue());
    });
    return StringUtility::FormatString(content, std::span<const FormatArg>(args));
}

std::string StringValueIncrement::getFormattedContent(std::int32_t upgradedLevel) const {
    const auto args = ListUtility::extractToArray(listValue, [upgradedLevel](const ValueIncrement& v) {
        return FormatArg(v.getDisplayedValue(upgradedLevel));
    });
    return StringUtility::FormatString(content, std::span<const FormatArg>(args));
}

}  // namespace Quorin
