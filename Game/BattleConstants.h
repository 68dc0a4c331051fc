#pragma once

#include "Framework/Utility/FormatCulture.h"

namespace Quorin {

// Fixed values of the battle. Only the formatting culture lives here so far; the battle's other
// constants join it with the battle itself.
class BattleConstants {
public:
    // The game's one formatting culture, made on first use and read-only afterwards. Every number
    // shown through StringUtility::FormatString and every saved date-time text uses it.
    static const FormatCulture& formatCulture();
};

}  // namespace Quorin
