/*
 * Checks weighted random choice over a list of entries. A draw scales a unit number from
 * engine::Random by the total weight and picks the first entry whose running sum reaches it;
 * getRandomObject() leaves the list alone, while TakeRandomObject() also removes an entry.
 * Scripted floats fix the unit number where an exact result is expected, and a seeded run checks
 * the proportions. Random is shared state, so the fixture resets its script, draw count and seed
 * before each test.
 */
#include "Framework/Utility/WeightedRandomizer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Random.h"

namespace Quorin {

using engine::Random;

namespace {

struct Record { std::string name; };

class WeightedRandomizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::clearScript();
        Random::resetDrawCount();
        Random::seed(77);
    }
    // A scripted float left over from a failed test must not reach draws made elsewhere.
    void TearDown() override { Random::clearScript(); }

    // Tests add pointers to these, so entries are told apart by address and not by name.
    Record a{"a"}, b{"b"}, c{"c"};
};

}  // namespace

TEST_F(WeightedRandomizerTest, EmptyOrSingleEntryDrawsNothing) {
    WeightedRandomizer<HeroGrade> empty;
    EXPECT_EQ(empty.Count(), 0);
    // With nothing to choose from, the result is the type's empty value: HeroGrade::None here, a
    // null pointer below.
    EXPECT_EQ(empty.getRandomObject(), HeroGrade::None);
    EXPECT_EQ(empty.TakeRandomObject(), HeroGrade::None);
    WeightedRandomizer<const Record*> none;
    EXPECT_EQ(none.TakeRandomObject(), nullptr);

    for (float weight : {0.0f, -3.0f, 2.0f}) {
        WeightedRandomizer<const Record*> one;
        one.Add(&a, weight);
        // A lone entry wins whatever its weight, even zero or negative.
        EXPECT_EQ(one.getRandomObject(), &a) << weight;
    }
    // No random number was used, so these calls do not shift the sequence for later draws.
    EXPECT_EQ(Random::drawCount(), 0u);
}

TEST_F(WeightedRandomizerTest, ScriptedDrawPicksFirstEntryReachingIt) {
    // r = unit * total; a boundary goes to the earlier entry.
    struct Case { std::vector<float> weights; float unit; int expected; };
    const Case cases[] = {
        {{1, 1}, 0.5f, 0},          // r = 1, exactly on the boundary
        {{1, 1}, 0.51f, 1},
        {{1, 1}, 1.0f, 1},          // r = total
        {{0, 5}, 0.0f, 0},          // a leading zero weight only at r = 0
        {{0, 5}, 0.01f, 1},
        {{0, 0, 0}, 0.7f, 0},       // total 0: r is 0, the first wins
        {{5, 3, 1.5f, 0.7f}, 0.0f, 0},
        {{5, 3, 1.5f, 0.7f}, 0.95f, 3},
        {{2, -1, 3}, 1.0f, 2},      // r = 4 = total; running sums 2, 1, 4
    };
    const Record* records[] = {&a, &b, &c, &a};
    // For the weights 5, 3, 1.5 and 0.7 the total is 10.2, so unit 0.95 gives r = 9.69. The
    // running sums are 5, 8, 9.5 and 10.2, and only the fourth reaches it.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        WeightedRandomizer<const Record*> w;
        for (std::size_t e = 0; e < k.weights.size(); ++e) w.Add(records[e], k.weights[e]);
        Random::resetDrawCount();
        Random::scriptFloats({k.unit});
        const Record* drawn = w.getRandomObject();
        EXPECT_EQ(drawn, records[k.expected]) << "case " << i;
        // With several entries one number is used, even when the total is 0 and r cannot vary.
        EXPECT_EQ(Random::drawCount(), 1u);
        EXPECT_EQ(w.Count(), static_cast<int>(k.weights.size()));  // drawing changes nothing
    }
}

TEST_F(WeightedRandomizerTest, NegativeWeightsCanFallThroughToTheLast) {
    // Total -2, running sums -1 then -2: r = -0.5 reaches neither, r = -1.5 reaches the first.
    WeightedRandomizer<int> w;
    w.Add(1, -1);
    w.Add(2, -1);
    Random::scriptFloats({0.25f, 0.75f});
    // When no running sum reaches r, the last entry is returned, not the empty value.
    EXPECT_EQ(w.getRandomObject(), 2);
    EXPECT_EQ(w.getRandomObject(), 1);
}

TEST_F(WeightedRandomizerTest, DrawsFollowTheWeights) {
    WeightedRandomizer<HeroGrade> grades;
    grades.Add(HeroGrade::Magic, 5);
    grades.Add(HeroGrade::Rare, 3);
    grades.Add(HeroGrade::Epic, 1.5f);
    grades.Add(HeroGrade::Legendary, 0.5f);
    std::map<HeroGrade, int> seen;
    const int draws = 20000;
    // The weights add up to 10, so each share is its weight over 10. The tolerances below are more
    // than five standard deviations wide; for the 0.50 share one is about 71 draws.
    for (int i = 0; i < draws; ++i) ++seen[grades.getRandomObject()];
    EXPECT_NEAR(seen[HeroGrade::Magic], draws * 0.50, 400);
    EXPECT_NEAR(seen[HeroGrade::Rare], draws * 0.30, 400);
    EXPECT_NEAR(seen[HeroGrade::Epic], draws * 0.15, 300);
    EXPECT_NEAR(seen[HeroGrade::Legendary], draws * 0.05, 200);
    EXPECT_EQ(Random::drawCount(), static_cast<std::uint64_t>(draws));
}

TEST_F(WeightedRandomizerTest, TakeRemovesTheLastEntryOfTheDrawnCandidate) {
    WeightedRandomizer<const Record*> w;
    w.Add(&a, 1);
    w.Add(&b, 2);
    w.Add(&a, 4);
    Random::scriptFloats({0.0f});  // draws the first entry, a
    // The draw picks an object, and the removal then looks for the last entry holding it. So the
    // entry of weight 4 goes although the one of weight 1 was drawn.
    EXPECT_EQ(w.TakeRandomObject(), &a);
    ASSERT_EQ(w.Count(), 2);
    EXPECT_EQ(w[0], &a);  // the first entry of a stays, with its weight
    EXPECT_EQ(w.Get(0).GetWeight(), 1);
    EXPECT_EQ(w[1], &b);

    // Identity, not value: an equal record that is another object matches nothing.
    Record aCopy = a;
    EXPECT_FALSE(w.Remove(&aCopy));
    EXPECT_EQ(w.Count(), 2);
    EXPECT_TRUE(w.Remove(&a));
    EXPECT_FALSE(w.Remove(&a));
    EXPECT_EQ(w.Count(), 1);
}

TEST_F(WeightedRandomizerTest, TakingEverySlotEmptiesTheRandomizer) {
    WeightedRandomizer<int> w(std::vector<int>{1, 2, 3});
    std::vector<int> taken;
    for (int slot = 0; slot < 5; ++slot) taken.push_back(w.TakeRandomObject());
    // The order of the first three is random, so only they are sorted; the two empty values must
    // already stand at the end.
    std::sort(taken.begin(), taken.begin() + 3);
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3, 0, 0}));  // then the empty value: no more options
    EXPECT_EQ(w.Count(), 0);
}

TEST_F(WeightedRandomizerTest, ConstructionAndAccess) {
    const WeightedRandomizer<HeroGrade> even(
        std::vector<HeroGrade>{HeroGrade::Common, HeroGrade::Magic, HeroGrade::Rare, HeroGrade::Epic});
    ASSERT_EQ(even.Count(), 4);
    std::vector<HeroGrade> order;
    for (const auto& entry : even) {
        // Objects given without weights share 1 equally. A quarter is exact in binary, so an exact
        // comparison works.
        EXPECT_EQ(entry.GetWeight(), 0.25f);
        order.push_back(entry.GetObject());
    }
    EXPECT_EQ(order, (std::vector<HeroGrade>{HeroGrade::Common, HeroGrade::Magic, HeroGrade::Rare, HeroGrade::Epic}));
    EXPECT_EQ(WeightedRandomizer<int>(std::vector<int>{}).Count(), 0);

    WeightedRandomizer<int> w(std::vector<WeightedObject<int>>{{7, 2.0f}, {8, 3.0f}});
    w.Add(WeightedObject<int>(9, 0.5f));
    EXPECT_EQ(w.Get(-5).GetObject(), 7);
    // Get() clamps its index to the nearest end: -5 reads the first entry and 6 the last.
    // operator[] and RemoveAt() throw instead.
    EXPECT_EQ(w.Get(w.Count() + 3).GetObject(), 9);
    EXPECT_EQ(w.Get(1).GetWeight(), 3.0f);
    EXPECT_EQ(w[2], 9);
    for (int key : {-1, 3}) {
        EXPECT_THROW(w[key], std::out_of_range) << key;
        EXPECT_THROW(w.RemoveAt(key), std::out_of_range) << key;
    }
    // Later entries move down by one, so index 0 now holds 8.
    w.RemoveAt(0);
    EXPECT_EQ(w[0], 8);
    w.clear();
    EXPECT_EQ(w.Count(), 0);
    // An empty list has no end to clamp to, so here Get() throws as well.
    EXPECT_THROW(w.Get(0), std::out_of_range);
}

}  // namespace Quorin
