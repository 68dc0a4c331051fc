/*
 * Checks the name table and the random pick from it. The random source is static and scripted, so
 * the fixture clears the script before and after each test to keep leftover draws from reaching
 * the next one.
 */
#include "Helper/UserNameGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/Random.h"

namespace Quorin {
namespace {

class UserNameGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::clearScript();
        engine::Random::resetDrawCount();
    }
    void TearDown() override { engine::Random::clearScript(); }
};

TEST_F(UserNameGeneratorTest, NamesAreDistinctAndNonEmpty) {
    std::set<std::string_view> seen(UserNameGenerator::kNames.begin(), UserNameGenerator::kNames.end());
    EXPECT_EQ(seen.size(), 38u);
    EXPECT_FALSE(seen.contains(""));
}

TEST_F(UserNameGeneratorTest, PicksByOneIntDrawAndLowersByAFloatDrawBelowHalf) {
    // The limit itself keeps the capital: 0.5 gives "Arlenko", 0.49 gives "arlenko". Indexes 0 and
    // 37 are the two ends of the 38 names.
    const struct {
        int index;
        float caseDraw;
        std::string expected;
    } cases[] = {
        {0, 0.5f, "Arlenko"},
        {0, 0.49f, "arlenko"},
        {14, 0.f, "orrin77"},
        {37, 1.f, "Lunamere"},
    };
    for (const auto& c : cases) {
        engine::Random::resetDrawCount();
        engine::Random::scriptInts({c.index});
        engine::Random::scriptFloats({c.caseDraw});
        EXPECT_EQ(UserNameGenerator::getRandomUserName(), c.expected);
        EXPECT_EQ(engine::Random::drawCount(), 2u);
    }
}

}  // namespace
}  // namespace Quorin
