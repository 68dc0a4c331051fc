/*
 * Checks at compile time that the alias is a plain std::function with the result type first, then
 * shows lambdas binding the methods of a live object.
 */
#include "Framework/Utility/RcCallback.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace Quorin {

// Result type first, then the one argument.
static_assert(std::is_same_v<RcCallback<bool, int>, std::function<bool(int)>>);
static_assert(std::is_same_v<RcCallback<float>, std::function<float()>>);

TEST(RcCallback, BindsAnOwnersMember) {
    struct Owner {
        std::int64_t secondsLeft = 42;
        std::int64_t left() const { return secondsLeft; }
        bool unlocked(int page) const { return page < 3; }
    } owner;
    // Both lambdas hold a reference to owner, so neither may be called after owner goes out of
    // scope.
    const RcGetter<std::int64_t> getter = [&owner] { return owner.left(); };
    const RcCallback<bool, int> isUnlocked = [&owner](int page) { return owner.unlocked(page); };
    owner.secondsLeft = 7;  // read live, not captured at binding
    EXPECT_EQ(getter(), 7);
    EXPECT_TRUE(isUnlocked(2));
    EXPECT_FALSE(isUnlocked(3));
}

}  // namespace Quorin
