#pragma once

#include "Framework/Utility/FormatCulture.h"

namespace Quorin {

// Fixed values of the battle. Only the formatting culture lives here so far; the battle's other
// constants join it with the battle itself.
class BattleConstants {
public:
    // The game's one formatting culture (FormatCulture::fixed).
    static const FormatCulture& formatCulture() { return FormatCulture::fixed(); }
};

}  // namespace Quorin
