/*
 * Checks that callbacks run in the order they were added, and that the list may be changed from
 * inside a running callback.
 */
#include "Engine/Listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

TEST(ListenersTest, RunInOrderAndRemoveById) {
    Listeners<int> l;
    std::vector<std::string> log;
    auto a = l.add([&](int v) { log.push_back("a" + std::to_string(v)); });
    l.add([&](int v) { log.push_back("b" + std::to_string(v)); });
    l.invoke(1);
    EXPECT_TRUE(l.remove(a));
    // An id works once; removing it again reports false and leaves `b` in place.
    EXPECT_FALSE(l.remove(a));
    l.invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(ListenersTest, ChangesDuringInvoke) {
    Listeners<> l;
    std::vector<std::string> log;
    // Declared before the first callback, which captures it by reference, and filled in before
    // `invoke()`.
    Listeners<>::Id second = 0;
    // The first removes the second before it runs, clears the list (freeing itself) and adds a third.
    l.add([&] {
        log.push_back("first");
        l.remove(second);
        // Drops the callback that is now running; its captures must stay alive, since the lines
        // below still use them.
        l.clear();
        l.add([&] { log.push_back("third"); });
        log.push_back("first still running");
    });
    second = l.add([&] { log.push_back("second"); });
    l.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first still running"}));
    l.invoke();
    EXPECT_EQ(log.back(), "third");
    EXPECT_EQ(l.size(), 1u);
}

}  // namespace engine::test
