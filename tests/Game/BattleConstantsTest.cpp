/*
 * Checks that the number format is one shared object with fixed separators and minus sign, and
 * that looking up "de-DE" finds nothing.
 */
#include "Game/BattleConstants.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(BattleConstants, FormatCultureIsOneFixedObject) {
    const FormatCulture& culture = BattleConstants::formatCulture();
    EXPECT_EQ(&culture, &BattleConstants::formatCulture());
    EXPECT_EQ(culture.decimalSeparator, ".");
    EXPECT_EQ(culture.groupSeparator, ",");
    EXPECT_EQ(culture.negativeSign, "-");
    EXPECT_FALSE(FormatCulture::byName("de-DE").has_value());
}

}  // namespace Quorin
