/*
 * Loads tables of looks from JSON text and checks which entry a name resolves to, and that a bad
 * table leaves the current one in force.
 */
#include "Engine/Looks.h"

#include <gtest/gtest.h>


namespace engine {

// The table is static, so it is cleared after each test to keep entries from leaking into the
// next.
class LooksTest : public ::testing::Test {
protected:
    void TearDown() override { Looks::clear(); }
};

// In a prefix, `#` stands for one digit and `$` for the end of the name. So `enemies/1##$` takes
// `enemies/104`, while `enemies/1004` and `enemies/10x` fall back to the shorter `enemies/`.
// `spells/Fireball` matches `Fire` through its last part.
TEST_F(LooksTest, TheLongestMatchingPrefixOfTheNameOrItsLastPartWins) {
    std::vector<JsonError> errors;
    ASSERT_TRUE(Looks::loadText(R"({"looks": [
        {"prefix": "enemies/", "color": "#FF0000"},
        {"prefix": "enemies/1##$", "color": "#00FF00", "shape": "hexagon"},
        {"prefix": "Fire", "color": "#0000FF80", "shape": "circle", "size": [0.5, 0.25], "outline": "#000000"},
        {"prefix": "FireballAwakened", "color": "#FFFFFF"}]})",
                                "looks.json", errors));
    EXPECT_TRUE(errors.empty());
    struct Case {
        const char* name;
        Color color;
    };
    for (const Case& c : {Case{"enemies/7", {1, 0, 0, 1}}, Case{"enemies/104", {0, 1, 0, 1}},
                          Case{"enemies/1004", {1, 0, 0, 1}}, Case{"enemies/10x", {1, 0, 0, 1}},
                          Case{"spells/Fireball", {0, 0, 1, 128 / 255.f}}, Case{"FireballAwakened2", {1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Looks::of(c.name).color, c.color);
    }
    EXPECT_EQ(Looks::of("spells/Fireball").shape, LookShape::Circle);
    EXPECT_EQ(Looks::of("spells/Fireball").size, (Vector2{0.5f, 0.25f}));
    // Compares addresses: an unmatched name yields the fallback object itself.
    EXPECT_EQ(&Looks::of("tower"), &Looks::fallback());
}

// Loading is all or nothing, yet checking goes on past the first bad entry, so one attempt names
// them all.
TEST_F(LooksTest, ABrokenTableIsRefusedWithEveryPlaceNamedAndTheOldOneKept) {
    std::vector<JsonError> errors;
    ASSERT_TRUE(Looks::loadText(R"({"looks": [{"prefix": "a", "color": "#123456"}]})", "looks.json", errors));
    EXPECT_FALSE(Looks::loadText(R"({"looks": [
        {"prefix": "a", "color": "#12345"},
        {"prefix": "b", "color": "#000000", "shape": "star"},
        {"prefix": "b", "color": "#000000", "colour": "#000000", "size": [1, 0]}]})",
                                 "looks.json", errors));
    std::string all;
    for (const auto& e : errors) all += e.text() + "\n";
    for (const char* expected : {"looks[0].color", "looks[1].shape", "looks[2].prefix", "looks[2].size", "colour"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    // Still the color of the first table, although the refused one also had an entry for `a`.
    EXPECT_EQ(Looks::of("a").color, (Color{0x12 / 255.f, 0x34 / 255.f, 0x56 / 255.f, 1}));
    EXPECT_FALSE(Looks::loadText("{", "looks.json", errors));
}

}  // namespace engine
