/*
 * Checks how a card store and its level record change together: the first card makes an item owned
 * at level 1 and later ones go to a held count. The checks write through the store, rebuild both
 * objects with restartCards, then compare, so the values read come from what was saved.
 */
#include "Helper/ReservedCardStore.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>

#include "Engine/PrefStore.h"
#include "Helper/OwnedLevelRecord.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

struct CardOwner {};

// A level record and the cards of its items, under the relic store's keys, made anew at each start.
struct Cards {
    Cards() {
        const std::array<PrefKey, 1> children{PrefKey(PrefKeyRoot::RelicHelper)};
        // The level record is initialised first because the card store's init takes it as an
        // argument.
        level.init({}, 20, children);
        cards.init(level, children);
    }
    // Declared before cards, so it is constructed first and destroyed last.
    OwnedLevelRecord level;
    ReservedCardStore<CardOwner> cards;
};

class ReservedCardStoreTest : public test::StoreTest {
protected:
    void restartCards() {
        restart();
        stores = std::make_unique<Cards>();
    }
    std::unique_ptr<Cards> stores = std::make_unique<Cards>();
};

TEST_F(ReservedCardStoreTest, TheFirstCardOwnsTheItemAndLaterOnesAreCounted) {
    struct Case {
        const char* name;
        std::int32_t level, held, amount;
        std::int32_t levelAfter, heldAfter;
    };
    const Case cases[] = {
        {"one card of an item not owned", 0, 0, 1, 1, 0},
        {"three cards of an item not owned", 0, 0, 3, 1, 2},
        {"a spend on an item not owned owns it, counts nothing", 0, 0, -2, 1, 0},
        {"three cards of an owned item", 4, 4, 3, 4, 7},
        {"a spend of an owned item", 4, 7, -5, 4, 2},
        {"a spend beyond what is held", 4, 2, -5, 4, -3},
        {"the count saturates", 1, std::numeric_limits<std::int32_t>::max() - 1, 9, 1,
         std::numeric_limits<std::int32_t>::max()},
    };
    std::int32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own item, starting at 2, so no case sees another's values. The second
        // case is item 3, whose two held cards are the saved text checked at the end.
        ++id;
        if (c.level > 0) stores->level.setLevel(id, c.level);
        // Sets the starting count straight under the store's key, so updateReservedCard is the
        // only update each case makes.
        engine::PrefStore::setInt(stores->cards.mPrefKey().itemKey(id), c.held);
        engine::PrefStore::save();
        stores->cards.updateReservedCard(id, c.amount);
        restartCards();
        EXPECT_EQ(stores->level.getLevel(id), c.levelAfter);
        EXPECT_EQ(stores->cards.getReservedCards(id), c.heldAfter);
    }
    EXPECT_EQ(stores->cards.mPrefKey().key, "ReservedCard_RelicHelper");
    EXPECT_EQ(committed().at("ReservedCard_RelicHelper_3"), "2");
}

// The app dies between owning the item and counting its cards: neither is kept.
TEST_F(ReservedCardStoreTest, OwningAndCountingLandTogether) {
    {
        engine::PrefStore::Batch step;  // the step still open when the app dies
        stores->cards.updateReservedCard(5, 3);
        // Closes the store while the step is still open, so the level and the count written inside
        // it are both lost.
        engine::PrefStore::close();
    }
    restartCards();
    EXPECT_FALSE(stores->level.isOwned(5));
    EXPECT_EQ(stores->cards.getReservedCards(5), 0);

    stores->cards.updateReservedCard(5, 3);
    restartCards();
    EXPECT_EQ(stores->level.getLevel(5), 1);
    EXPECT_EQ(stores->cards.getReservedCards(5), 2);
}

}  // namespace
}  // namespace Quorin
