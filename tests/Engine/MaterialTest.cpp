/*
 * Checks that an unset colour reads as white without counting as set, and that a copied Material
 * keeps its own colours when the source changes later.
 */
#include "Engine/Material.h"

#include <gtest/gtest.h>

namespace engine::test {

TEST(MaterialTest, ColourPropertiesReadWhiteUntilSetAndStayPerInstance) {
    Material m;
    EXPECT_EQ(m.color("_Tint"), Color::white());
    EXPECT_FALSE(m.hasColor("_Tint"));
    const Color hit{1, 0.2509804f, 0.2509804f, 1};
    m.setColor("_Tint", hit);
    Material copy = m;
    m.setColor("_Tint", Color::white());
    EXPECT_EQ(m.color("_Tint"), Color::white());
    EXPECT_EQ(copy.color("_Tint"), hit);
    EXPECT_TRUE(copy.hasColor("_Tint"));
}

}  // namespace engine::test
