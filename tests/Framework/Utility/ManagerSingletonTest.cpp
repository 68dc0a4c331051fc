/*
 * Checks that the first instance() call builds the manager, and that later calls return the same
 * object with its state kept, by counting constructor runs in a global that must still be zero
 * beforehand.
 */
#include "Framework/Utility/ManagerSingleton.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

int gConstructions = 0;

struct CountedManager : ManagerSingleton<CountedManager> {
    CountedManager() { ++gConstructions; }
    int value = 0;
};

TEST(ManagerSingletonTest, MadeOnceOnTheFirstReadAndKept) {
    EXPECT_EQ(gConstructions, 0);
    CountedManager& first = CountedManager::instance();
    EXPECT_EQ(gConstructions, 1);
    first.value = 5;
    EXPECT_EQ(&CountedManager::instance(), &first);
    EXPECT_EQ(CountedManager::instance().value, 5);
    EXPECT_EQ(gConstructions, 1);
}

}  // namespace
}  // namespace Quorin
