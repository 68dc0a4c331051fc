#include "Game/BattleConstants.h"

#include <cstdlib>

namespace Quorin {

namespace {
// Part of the saved format: date-time texts are written and read in this culture.
constexpr const char* kFormatCultureName = "neutral";
}  // namespace

const FormatCulture& BattleConstants::formatCulture() {
    // Thread-safe one-time creation: FormatString may run on any thread.
    static const FormatCulture culture = [] {
        auto found = FormatCulture::byName(kFormatCultureName);
        if (!found) std::abort();  // the program's own name must resolve
        return *found;
    }();
    return culture;
}

}  // namespace Quorin
