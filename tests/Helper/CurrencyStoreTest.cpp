/*
 * Runs the currency classes against a real preference file, with restarts in between to tell what
 * was saved from what was only held in memory. The currencies are classes with static members, so
 * a test acts on the type itself and checks three places: the value in memory, the staged value in
 * PrefStore and the committed text. In the calls below, the second argument of setValue() and
 * update() asks for a flush, and the third of update() asks for a counter redraw. Toasts and
 * redraw counts show what the player would see.
 */
#include "Helper/CurrencyStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/PrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

using engine::PrefStore;

// One row per currency, reached through its own class.
struct CurrencyRow {
    std::string key;
    std::int32_t defaultValue;
    std::function<std::int32_t()> value;
    std::function<void(std::int32_t)> add;
};

// Turns a currency type into a plain row, so that one loop can run over types that share no
// object. The lambdas capture nothing and call T's static functions, so a row stays usable across
// a restart.
template <typename T>
CurrencyRow row(std::string displayName, std::int32_t defaultValue) {
    // The addition flushes at once and asks for no redraw.
    return {"ResourceHelper_" + displayName, defaultValue, [] { return T::value(); },
            [](std::int32_t v) { T::update(v, true, false); }};
}

// The three dungeon tickets start at 1 and the rest at 0, which lets the first test notice a
// default that is ignored or added twice.
std::vector<CurrencyRow> allCurrencies() {
    return {row<DiamondCurrency>("Diamond", 0),
            row<GoldCurrency>("Gold", 0),
            row<FreeAdTicketCurrency>("Free Ad Ticket", 0),
            row<GoldenKeyCurrency>("Golden Key", 0),
            row<MagicRuneCurrency>("Magic Rune", 0),
            row<TimeRuneCurrency>("Time Rune", 0),
            row<GoldDungeonTicketCurrency>("Gold Dungeon Ticket", 1),
            row<SoulDungeonTicketCurrency>("Soul Dungeon Ticket", 1),
            row<TimeDungeonTicketCurrency>("Time Dungeon Ticket", 1),
            row<CrystalCurrency>("Crystal", 0)};
}

class CurrencyStoreTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The hook is static and captures this fixture, so the count belongs to the running test.
        GoldCurrency::refreshCounters = [this] { ++goldRefreshes; };
    }
    int goldRefreshes = 0;
};

TEST_F(CurrencyStoreTest, FreshInstallReadsDefaultsWritesNothingAndEveryChangeSurvivesARestart) {
    auto rows = allCurrencies();
    for (const auto& r : rows) EXPECT_EQ(r.value(), r.defaultValue) << r.key;
    // Reading a default must not store it, or a later change of the default would not reach
    // installs that had merely read it.
    EXPECT_TRUE(committed().empty());

    // Each row gets a different amount, so two currencies sharing a key would show up. The
    // seventh, Gold Dungeon Ticket, gets 70 on top of its default 1 and must read 71.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].add(static_cast<std::int32_t>(10 * (i + 1)));
    restart();
    rows = allCurrencies();
    const auto saved = committed();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int32_t expected = rows[i].defaultValue + static_cast<std::int32_t>(10 * (i + 1));
        EXPECT_EQ(rows[i].value(), expected) << rows[i].key;
        EXPECT_EQ(saved.at(rows[i].key), std::to_string(expected));
    }
}

TEST_F(CurrencyStoreTest, TryToConsumeSpendsOnlyWhatIsHeld) {
    struct Case {
        std::int32_t held, amount;
        bool spent;
        std::int32_t left;
        std::vector<ShownToast> toasts;
        int refreshes;
    };
    // The cases sit on the edge: 50 of 50 succeeds and leaves 0, while 49 of 50 is refused with a
    // toast and no redraw. Spending 0 counts as a success and still redraws.
    const Case cases[] = {
        {50, 50, true, 0, {}, 1},
        {49, 50, false, 49, {{"Not enough Gold", 1.5f}}, 0},
        {7, 0, true, 7, {}, 1},
        // A negative spend would grant: refused without a toast.
        {7, -5, false, 7, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " - " + std::to_string(c.amount));
        GoldCurrency::setValue(c.held, true);
        // Cleared after setValue(), so that what is counted comes from tryToConsume() alone.
        clearToasts();
        goldRefreshes = 0;
        EXPECT_EQ(GoldCurrency::tryToConsume(c.amount), c.spent);
        EXPECT_EQ(GoldCurrency::value(), c.left);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(goldRefreshes, c.refreshes);
        // A second read after the restart proves that tryToConsume() saved its own result.
        restart();
        GoldCurrency::refreshCounters = [this] { ++goldRefreshes; };
        EXPECT_EQ(GoldCurrency::value(), c.left);
    }
}

TEST_F(CurrencyStoreTest, UpdateAddsDeltasWithoutBoundsButSaturatesAtTheIntRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t start, delta, result;
    };
    // A balance may go below zero (3 - 10 = -7), but a sum outside the 32-bit range stops at its
    // end: kMax - 1 + 5 gives kMax instead of wrapping to a negative amount.
    const Case cases[] = {{3, -10, -7}, {kMax - 1, 5, kMax}, {kMax, kMax, kMax}, {kMin + 2, -3, kMin}, {kMin, kMin, kMin}};
    for (const Case& c : cases) {
        GoldCurrency::setValue(c.start, true);
        GoldCurrency::update(c.delta, true, false);
        restart();
        EXPECT_EQ(GoldCurrency::value(), c.result) << c.start << " + " << c.delta;
    }
}

TEST_F(CurrencyStoreTest, AZeroDeltaWritesNothingAndRefreshesOnlyWhenAsked) {
    GoldCurrency::update(0, true, false);
    EXPECT_EQ(goldRefreshes, 0);
    GoldCurrency::update(0, true, true);
    EXPECT_EQ(goldRefreshes, 1);
    // The key is still absent after two zero updates that asked for a flush, so a zero delta
    // stages nothing.
    EXPECT_FALSE(PrefStore::hasKey("ResourceHelper_Gold"));
    GoldCurrency::update(4, true, true);
    EXPECT_EQ(goldRefreshes, 2);
    GoldCurrency::refreshUi();
    EXPECT_EQ(goldRefreshes, 3);
}

TEST_F(CurrencyStoreTest, AnUnsavedChangeIsStagedUntilTheNextFlush) {
    GoldCurrency::setValue(5, false);
    // The unsaved 5 is already visible through PrefStore, yet the restart drops it because nothing
    // flushed the file.
    EXPECT_EQ(PrefStore::getInt("ResourceHelper_Gold"), 5);
    restart();
    EXPECT_EQ(GoldCurrency::value(), 0);

    GoldCurrency::update(8, false, false);
    DiamondCurrency::update(1, true, false);  // anyone's flush takes it along
    restart();
    EXPECT_EQ(GoldCurrency::value(), 8);
}

TEST_F(CurrencyStoreTest, AStoreUsedBeforeStartUpReadsItsSavedAmountFirst) {
    // The amount is written behind the currency's back. If update() did not load it first, the 5
    // would overwrite the 100 instead of making 105.
    PrefStore::setInt("ResourceHelper_Gold", 100);
    PrefStore::save();
    GoldCurrency::update(5, true, false);  // first use: no init ran yet
    restart();
    EXPECT_EQ(GoldCurrency::value(), 105);
    // A key made of the bare prefix would mean that the amount was stored before the currency's
    // name was in place.
    EXPECT_FALSE(PrefStore::hasKey("ResourceHelper_"));
}

TEST_F(CurrencyStoreTest, AFreeAdTicketPackIsBoughtWithDiamondsInOneStep) {
    ASSERT_EQ(FreeAdTicketCurrency::listPack().size(), 3u);
    EXPECT_EQ(FreeAdTicketCurrency::listPack()[0].ticketAmount, 5);
    EXPECT_EQ(FreeAdTicketCurrency::listPack()[0].diamondPrice, 300);
    EXPECT_EQ(FreeAdTicketCurrency::listPack()[2].ticketAmount, 20);
    EXPECT_EQ(FreeAdTicketCurrency::listPack()[2].diamondPrice, 900);

    // Pack 1 costs 500 and gives 10 tickets, so 499 is one diamond short and 500 leaves exactly 0.
    DiamondCurrency::setValue(499, true);
    EXPECT_FALSE(FreeAdTicketCurrency::buyPack(1));
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{"Not enough Diamond", 1.5f}}));
    // Three packs make 0 to 2 the valid indexes; 3 and -1 must be refused without reading outside
    // the list.
    EXPECT_FALSE(FreeAdTicketCurrency::buyPack(3));
    EXPECT_FALSE(FreeAdTicketCurrency::buyPack(-1));
    EXPECT_EQ(FreeAdTicketCurrency::value(), 0);

    DiamondCurrency::setValue(500, true);
    int ticketRefreshes = 0;
    FreeAdTicketCurrency::refreshCounters = [&] { ++ticketRefreshes; };
    EXPECT_TRUE(FreeAdTicketCurrency::buyPack(1));
    EXPECT_EQ(ticketRefreshes, 1);
    restart();
    EXPECT_EQ(DiamondCurrency::value(), 0);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 10);
}

// The app dies right after the diamonds are taken (the diamond counters' redraw is the last thing
// before the tickets are added): neither change reaches the file.
TEST_F(CurrencyStoreTest, APackPurchaseCutShortLeavesBothCurrenciesAsTheyWere) {
    DiamondCurrency::setValue(900, true);
    // Closing the store from inside the redraw hook puts the cut between the two halves of the
    // purchase. Had the diamonds been flushed on their own, the restart would read 0 diamonds and
    // no tickets.
    DiamondCurrency::refreshCounters = [] { PrefStore::close(); };
    EXPECT_TRUE(FreeAdTicketCurrency::buyPack(2));
    // Removed before the restart, so that a later redraw cannot close the reopened store.
    DiamondCurrency::refreshCounters = nullptr;
    restart();
    EXPECT_EQ(DiamondCurrency::value(), 900);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 0);
}

}  // namespace
}  // namespace Quorin
