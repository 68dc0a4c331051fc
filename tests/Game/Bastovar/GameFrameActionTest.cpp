/*
 * Checks that an invoke of GameFrameAction calls the subscribers that stood when it began, in
 * subscribing order, whatever they change meanwhile. A table gives the change made by the middle
 * one of three subscribers, and the letters logged by two invokes show when it takes effect. A
 * second test checks the set after a subscriber throws.
 */
#include "Game/Bastovar/GameFrameAction.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Quorin {
namespace {

// Three subscribers a, b, c; what b does during the first invoke, and what the two invokes call.
struct DuringInvoke {
    const char* name;
    // A plain function pointer, so the table's lambdas can capture nothing; the action, ids and
    // log come in as arguments.
    void (*b)(GameFrameAction&, std::array<GameFrameAction::Id, 3>&, std::string&);
    const char* first;
    const char* second;
    std::size_t sizeAfter;
};

TEST(GameFrameActionTest, ChangesDuringAnInvokeTakeEffectFromTheNext) {
    const DuringInvoke cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, "abc", "abc", 3},
        {"unsubscribes c", [](auto& a, auto& ids, auto&) { EXPECT_TRUE(a.unsubscribe(ids[2])); }, "abc", "ab", 2},
        {"unsubscribes itself twice",
         [](auto& a, auto& ids, auto&) {
             EXPECT_TRUE(a.unsubscribe(ids[1]));
             EXPECT_FALSE(a.unsubscribe(ids[1]));
         },
         "abc", "ac", 2},
        {"subscribes d",
         [](auto& a, auto&, auto& log) { a.subscribe([&log] { log += 'd'; }); },
         "abc", "abcd", 4},
        {"subscribes d then takes it back",
         [](auto& a, auto&, auto& log) {
             const auto d = a.subscribe([&log] { log += 'd'; });
             // The size counts d at once, although the running invoke will not call it.
             EXPECT_EQ(a.size(), 4u);
             EXPECT_TRUE(a.unsubscribe(d));
         },
         "abc", "abc", 3},
        {"clears", [](auto& a, auto&, auto&) { a.clear(); EXPECT_TRUE(a.empty()); }, "abc", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFrameAction action;
        std::string log;
        std::array<GameFrameAction::Id, 3> ids{};
        ids[0] = action.subscribe([&] { log += 'a'; });
        bool first = true;
        // Only c is copied. ids must be captured by reference, because ids[2] is filled after this
        // callback is made.
        ids[1] = action.subscribe([&, c] {
            log += 'b';
            if (first) c.b(action, ids, log);
            first = false;
        });
        ids[2] = action.subscribe([&] { log += 'c'; });
        action.invoke();
        EXPECT_EQ(log, c.first);
        EXPECT_EQ(action.size(), c.sizeAfter);
        log.clear();
        action.invoke();
        EXPECT_EQ(log, c.second);
    }
}

TEST(GameFrameActionTest, AThrowingSubscriberStillLeavesTheSetUsable) {
    GameFrameAction action;
    int calls = 0;
    const auto thrower = action.subscribe([&] {
        ++calls;
        throw std::runtime_error("boom");
    });
    action.subscribe([&] { ++calls; });
    action.subscribe([&] { calls += 10; });
    EXPECT_THROW(action.invoke(), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(action.unsubscribe(thrower));
    action.invoke();
    // The throw ended the first invoke after one call; the second adds 1 + 10 from the two
    // subscribers left.
    EXPECT_EQ(calls, 12);
}

}  // namespace
}  // namespace Quorin
