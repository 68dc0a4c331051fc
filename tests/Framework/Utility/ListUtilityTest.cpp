/*
 * Checks the list and grid helpers: slicing, ranges, filtered search and counting, random picks,
 * shuffling, sampling, sums and unique insertion. Random results are made exact by scripting the
 * integers that Random hands out, and the draw counter shows how many were used, including that
 * empty cases use none. Where a distribution matters, the script is left empty and the draws come
 * from the generator seeded in SetUp. The expected draw counts and their order are part of the
 * checked behaviour, so a different but equally fair algorithm would fail.
 */
#include "Framework/Utility/ListUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "Engine/Random.h"

using engine::Random;
using Quorin::Grid;
using Ints = std::vector<int>;

namespace {

class ListUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Random is global state. Leftover scripted values would be handed out first, and an old
        // count would break the absolute draw counts, so both are cleared before seeding.
        Random::clearScript();
        Random::resetDrawCount();
        Random::seed(2024);
    }
    void TearDown() override { Random::clearScript(); }

    const Ints five{10, 20, 30, 40, 50};
};

bool isEven(int v) { return v % 2 == 0; }

// Zero is None, so the empty value returned when nothing matches is a named grade.
enum class Grade { None = 0, Common, Rare };

}  // namespace

TEST_F(ListUtilityTest, SliceKeepsIndexesBetweenBothEnds) {
    struct Case { int start, end; Ints expected; };
    // Both ends are included: 1..3 gives 20, 30, 40. A negative start is moved to 0 and an end
    // past the list to its last index. An end of -1 means up to the last element, while -2 gives
    // nothing.
    const Case cases[] = {
        {1, 3, {20, 30, 40}}, {3, 1, {}}, {-2, 1, {10, 20}}, {0, 99, five}, {0, -2, {}},
        {0, -1, five}, {4, -1, {50}}, {5, -1, {}}, {2, 2, {30}},
    };
    for (const auto& c : cases) EXPECT_EQ(ListUtility::slice(five, c.start, c.end), c.expected) << c.start << ".." << c.end;
    EXPECT_EQ(ListUtility::slice(five), five);
    EXPECT_EQ(ListUtility::slice(Ints{}), Ints{});
}

TEST_F(ListUtilityTest, RangeDropsTheLastPartialStep) {
    struct Case { int start, stop, step; Ints expected; };
    // The length is the span divided by the step, cut to a whole number: 0 to 5 by 2 gives 5 / 2 =
    // 2 values, 0 and 2, though 4 is also below 5. A step of 0 or one that leads away from the
    // stop gives an empty list. The widest span, 4294967295, holds two steps of INT_MAX, hence
    // INT_MIN and -1.
    const Case cases[] = {
        {0, 5, 1, {0, 1, 2, 3, 4}}, {0, 5, 2, {0, 2}}, {5, 0, -1, {5, 4, 3, 2, 1}}, {5, 0, 1, {}},
        {0, 5, 0, {}}, {3, 3, 1, {}}, {-3, 3, 3, {-3, 0}}, {0, -5, -2, {0, -2}},
        {INT_MIN, INT_MAX, INT_MAX, {INT_MIN, -1}},  // the span does not fit an int
        {INT_MIN, INT_MIN + 1, -1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListUtility::range(c.start, c.stop, c.step), c.expected) << c.start << "," << c.stop << "," << c.step;
    EXPECT_EQ(ListUtility::range(3), (Ints{0, 1, 2}));
    EXPECT_EQ(ListUtility::range(2, 4), (Ints{2, 3}));  // two ints are (start, stop)
}

TEST_F(ListUtilityTest, FilterKeepsOrderAndGridsGoRowByRow) {
    EXPECT_EQ(ListUtility::filter(Ints{5, 2, 8, 3, 4}, isEven), (Ints{2, 8, 4}));
    Grid<int> grid(2, 3);
    int v = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) grid.at(r, c) = v++;
    // The cells hold 0 to 5 in row order, so leaving out 2 shows that the first row is read to its
    // end before the second.
    EXPECT_EQ(ListUtility::filter(grid, [](int x) { return x != 2; }), (Ints{0, 1, 3, 4, 5}));
    EXPECT_EQ(ListUtility::filter(Grid<int>(), isEven), Ints{});
}

TEST_F(ListUtilityTest, CountWithFilterOverWholeListOrWindow) {
    const Ints list{2, 4, 1, 6, 8, 3};
    EXPECT_EQ(ListUtility::countWithFilter(list, isEven), 4);
    EXPECT_EQ(ListUtility::countWithFilter(list, isEven, 2, 3), 2);  // 1, 6, 8
    EXPECT_EQ(ListUtility::countWithFilter(list, isEven, 6, 0), 0);
    EXPECT_EQ(ListUtility::countWithFilter(list, isEven, 0, 6), 4);
    // A window fits if start is 0 to 6 and range is 0 to 6 - start, so an empty window at 6 is
    // valid but one at 7 is not. The INT_MAX case makes sure that a huge range is refused as well.
    struct Window { int start, range; };
    for (const Window w : {Window{2, -1}, Window{4, 3}, Window{-1, 2}, Window{7, 0}, Window{0, INT_MAX}})
        EXPECT_THROW(ListUtility::countWithFilter(list, isEven, w.start, w.range), std::out_of_range) << w.start << "+" << w.range;
}

TEST_F(ListUtilityTest, FirstMatchSearchesStopAtTheMatch) {
    // Counts predicate calls: 1 and 3 fail and 4 matches, so a search that stops there makes three
    // calls and not five.
    int calls = 0;
    auto countedEven = [&calls](int v) { ++calls; return isEven(v); };
    const Ints list{1, 3, 4, 5, 6};
    EXPECT_TRUE(ListUtility::containAny(list, countedEven));
    EXPECT_EQ(calls, 3);
    calls = 0;
    EXPECT_EQ(ListUtility::getFirstItemIndexFromFilter(list, countedEven), 2);
    EXPECT_EQ(calls, 3);
    // Starts at a value that is not in the list, so a result that was never written would be
    // noticed.
    int found = -7;
    EXPECT_TRUE(ListUtility::tryGet(list, isEven, found));
    EXPECT_EQ(found, 4);  // the first of two matches

    const Ints odd{1, 3};
    EXPECT_FALSE(ListUtility::containAny(odd, isEven));
    EXPECT_EQ(ListUtility::getFirstItemIndexFromFilter(odd, isEven), -1);
    EXPECT_FALSE(ListUtility::tryGet(odd, isEven, found));
    EXPECT_EQ(found, 0);  // the empty value is written too
}

TEST_F(ListUtilityTest, RandomMatchDrawsAmongMatchesOnly) {
    const Ints list{1, 4, 3, 6, 8};
    // The drawn number picks among the matches, which stand at indexes 1, 3 and 4. Drawing 2 gives
    // index 4; drawing 0 gives the first match, whose value happens to be 4 as well.
    Random::scriptInts({2, 0});
    EXPECT_EQ(ListUtility::getRandomItemIndexFromFilter(list, isEven), 4);  // third match
    EXPECT_EQ(ListUtility::getRandomItemWithFilter(list, isEven), 4);      // first match
    EXPECT_EQ(Random::drawCount(), 2u);

    const Ints odd{1, 3};
    EXPECT_EQ(ListUtility::getRandomItemIndexFromFilter(odd, isEven), -1);
    EXPECT_EQ(ListUtility::getRandomItemWithFilter(odd, isEven), 0);
    const std::vector<Grade> grades{Grade::Common, Grade::Rare};
    EXPECT_EQ(ListUtility::getRandomItemWithFilter(grades, [](Grade) { return false; }), Grade::None);
    EXPECT_EQ(Random::drawCount(), 2u);  // no draw without a match

    std::map<int, int> seen;  // each match equally likely, wherever it stands
    // The script is used up, so these draws come from the seeded generator and are the same on
    // every run. With three matches, 3000 picks give about 1000 each.
    for (int i = 0; i < 3000; ++i) ++seen[ListUtility::getRandomItemWithFilter(list, isEven)];
    ASSERT_EQ(seen.size(), 3u);
    for (auto [value, count] : seen) EXPECT_NEAR(count, 1000, 150) << value;
}

TEST_F(ListUtilityTest, LastAndSampleOneOfAnEmptyListAreEmpty) {
    EXPECT_EQ(ListUtility::getLast(five), 50);
    EXPECT_EQ(ListUtility::getLast(Ints{}), 0);
    const int a = 1;
    EXPECT_EQ(ListUtility::getLast(std::vector<const int*>{}), nullptr);
    EXPECT_EQ(ListUtility::getLast(std::vector<const int*>{&a}), &a);

    EXPECT_EQ(ListUtility::sampleOne(Ints{}), 0);
    // The cast selects the pointer form, which treats a null list like an empty one and draws
    // nothing.
    EXPECT_EQ(ListUtility::sampleOne(static_cast<const Ints*>(nullptr)), 0);
    EXPECT_EQ(Random::drawCount(), 0u);
    Random::scriptInts({3, 0});
    EXPECT_EQ(ListUtility::sampleOne(five), 40);
    EXPECT_EQ(ListUtility::sampleOne(&five), 10);
    EXPECT_EQ(Random::drawCount(), 2u);
}

TEST_F(ListUtilityTest, ShuffleSwapsForwardWithOneDrawPerElement) {
    Ints list = five;
    // Swap by swap: j = 2 gives 30 20 10 40 50, j = 1 changes nothing, j = 4 gives 30 20 50 40 10,
    // and the last two swap an element with itself. The final draw has one possible result but is
    // still made, hence five draws.
    Random::scriptInts({2, 1, 4, 3, 4});  // j for i = 0..4, each in [i, 5)
    ListUtility::shuffle(list);
    EXPECT_EQ(list, (Ints{30, 20, 50, 40, 10}));
    EXPECT_EQ(Random::drawCount(), 5u);

    Ints empty;
    ListUtility::shuffle(empty);
    EXPECT_EQ(Random::drawCount(), 5u);
}

TEST_F(ListUtilityTest, ShuffleMakesEveryOrderEquallyLikely) {
    std::map<Ints, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // Every round starts from the same order; shuffling the previous result again would hide a
        // bias of a single shuffle.
        Ints list{1, 2, 3};
        ListUtility::shuffle(list);
        ++orders[list];
    }
    // Three elements have 3! = 6 orders, so 6000 shuffles give about 1000 of each.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
}

TEST_F(ListUtilityTest, GridShuffleDrawsRowThenColumnForEachCell) {
    Grid<char> grid(2, 2);
    grid.at(0, 0) = 'a';
    grid.at(0, 1) = 'b';
    grid.at(1, 0) = 'c';
    grid.at(1, 1) = 'd';
    // The pairs are the swap partners of the cells in row order, and a partner may be any cell,
    // even an earlier one. From abcd, swapping (0,0) with (1,1) gives dbca, (0,1) with (0,0) gives
    // bdca, (1,0) stays, and (1,1) with (0,1) gives bacd.
    Random::scriptInts({1, 1, 0, 0, 1, 0, 0, 1});
    ListUtility::shuffle(grid);
    EXPECT_EQ(Random::drawCount(), 8u);
    const std::string cells{grid.at(0, 0), grid.at(0, 1), grid.at(1, 0), grid.at(1, 1)};
    EXPECT_EQ(cells, "bacd");
}

TEST_F(ListUtilityTest, SampleTakesDistinctPositionsOfAShuffledCopy) {
    Random::scriptInts({2, 1, 4, 3, 4});
    // These are the same draws as in the shuffle test, so the sample is the first three of 30 20
    // 50 40 10.
    EXPECT_EQ(ListUtility::sample(five, 3), (Ints{30, 20, 50}));
    EXPECT_EQ(Random::drawCount(), 5u);  // the whole copy is shuffled

    // Asking for more than the list holds gives every element once, in shuffled order, with
    // neither an error nor a repeat.
    const Ints all = ListUtility::sample(five, 9);
    EXPECT_EQ(Random::drawCount(), 10u);
    EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), five.begin(), five.end()));

    EXPECT_EQ(ListUtility::sample(five).size(), 1u);
    EXPECT_EQ(ListUtility::sample(Ints{}, 3), Ints{});
    // A count of zero or less must return before the copy is shuffled, so no random number is used
    // up.
    Random::resetDrawCount();
    EXPECT_EQ(ListUtility::sample(five, 0), Ints{});
    EXPECT_EQ(ListUtility::sample(five, -2), Ints{});
    EXPECT_EQ(Random::drawCount(), 0u);
    EXPECT_EQ(five, (Ints{10, 20, 30, 40, 50}));
}

TEST_F(ListUtilityTest, TakeOneRemovesAndShiftsUp) {
    Ints list = five;
    // One value is enough for two calls: the first draws index 1, and the second is given its
    // index and draws nothing.
    Random::scriptInts({1});
    EXPECT_EQ(ListUtility::takeOne(list), 20);
    EXPECT_EQ(list, (Ints{10, 30, 40, 50}));
    EXPECT_EQ(ListUtility::takeOne(list, 0), 10);
    EXPECT_EQ(list, (Ints{30, 40, 50}));
    EXPECT_EQ(Random::drawCount(), 1u);

    Ints one{7};
    EXPECT_EQ(ListUtility::takeOne(one), 7);
    EXPECT_TRUE(one.empty());
    Random::resetDrawCount();
    // Unlike sampleOne, taking from an empty list is an error, and it is raised before a draw is
    // made.
    EXPECT_THROW(ListUtility::takeOne(one), std::out_of_range);
    EXPECT_EQ(Random::drawCount(), 0u);
    // The list has three elements, so 3 is the first index past the end. The check after this loop
    // shows that a refused call removes nothing.
    for (int index : {-1, 3, INT_MAX}) EXPECT_THROW(ListUtility::takeOne(list, index), std::out_of_range) << index;
    EXPECT_EQ(list, (Ints{30, 40, 50}));
}

TEST_F(ListUtilityTest, SumsAndProjections) {
    struct Reward { int amount; float rate; std::string id; };
    // The amounts are chosen to overflow: 3 + INT_MAX wraps to INT_MIN + 2, and adding 5 gives
    // INT_MIN + 7.
    const std::vector<Reward> rewards{{3, 0.1f, "a"}, {INT_MAX, 0.2f, "b"}, {5, 0.3f, "c"}};
    // 32-bit wrap-around, not undefined overflow.
    EXPECT_EQ(ListUtility::getSumValue(rewards, [](const Reward& r) { return r.amount; }), INT_MIN + 7);
    const float sum = ListUtility::getSumValue(rewards, [](const Reward& r) { return r.rate; });
    // Compared exactly, because float addition rounds after every step: summing in double or in
    // another order could give a different last digit.
    EXPECT_EQ(sum, (0.0f + 0.1f) + 0.2f + 0.3f);  // single precision, in list order
    EXPECT_EQ(ListUtility::getSumValue(std::vector<Reward>{}, [](const Reward& r) { return r.amount; }), 0);

    const ListUtility::ExtractDelegate<std::string, Reward> toId = [](const Reward& r) { return r.id; };
    EXPECT_EQ(ListUtility::extractToList(rewards, toId), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ListUtility::extractToArray(rewards, [](const Reward& r) { return r.amount; }), (Ints{3, INT_MAX, 5}));
}

TEST_F(ListUtilityTest, AddUniqueUsesTheElementsOwnEquality) {
    Ints list{1, 2};
    // The second 3 is compared with the list as it has grown so far, so it is found and not added
    // again.
    ListUtility::addAllUnique(list, Ints{2, 3, 3});
    EXPECT_EQ(list, (Ints{1, 2, 3}));
    ListUtility::addUnique(list, 1);
    ListUtility::addUnique(list, 4);
    EXPECT_EQ(list, (Ints{1, 2, 3, 4}));
    // Source and target are the same list here; since every element is already present, nothing is
    // appended during the walk.
    ListUtility::addAllUnique(list, list);
    EXPECT_EQ(list, (Ints{1, 2, 3, 4}));

    const int x = 5, y = 5;  // equal values, different objects
    std::vector<const int*> objects{&x};
    // Pointers compare by address, so y is added although it also holds 5, while the repeated
    // address of x is refused.
    ListUtility::addUnique(objects, &y);
    ListUtility::addUnique(objects, &x);
    EXPECT_EQ(objects, (std::vector<const int*>{&x, &y}));

    std::map<std::string, int> dictionary{{"a", 1}};
    // The existing key takes the new value, where a plain map insert would have kept 1.
    ListUtility::addOrReplace(dictionary, std::string("a"), 2);
    ListUtility::addOrReplace(dictionary, std::string("b"), 3);
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
}
