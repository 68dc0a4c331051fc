/*
 * Checks an event bus that keeps one ordered listener list per record type and calls the listeners
 * synchronously from the trigger. Probes write their names into a journal, so each test can
 * compare the exact order of calls. The lists are shared by the whole process, so listeners
 * unsubscribe in their destructors and each test starts with an empty bus. Several tests pin down
 * what happens when a listener changes a list, raises another event or throws during a dispatch.
 */
#include "Framework/Utility/EventBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorin {
namespace {

struct Ping {
    int value = 0;
};
struct Pong {};

using Journal = std::vector<std::string>;

// Writes its name into a journal on each record and runs an optional action; unsubscribes itself
// when it goes, so a failed test leaves nothing behind on the bus.
template <typename T>
struct Probe : EventListener<T> {
    Probe(std::string n, Journal& j) : name(std::move(n)), journal(&j) {}
    ~Probe() override { EventBus::RemoveListener<T>(this); }
    void OnEvent(T e) override {
        // Written before the action runs, so a listener that throws or changes the list still
        // shows up as called.
        journal->push_back(name);
        if (action) action(e);
    }
    std::string name;
    // Not owned: the journal is declared before the probes in each test and so outlives them.
    Journal* journal;
    std::function<void(T&)> action;
};

// A component-like listener of two record types.
struct TwoTypes : EventListener<Ping>, EventListener<Pong> {
    // Stopping a type that was already stopped does nothing, so the destructor can leave both
    // without tracking which are still active.
    ~TwoTypes() override {
        EventListening::StopEventListener<Ping>(this);
        EventListening::StopEventListener<Pong>(this);
    }
    void OnEvent(Ping) override { ++pings; }
    void OnEvent(Pong) override { ++pongs; }
    int pings = 0, pongs = 0;
};

bool hasPingEntry() { return EventBus::hasEntry(typeid(Ping)); }

TEST(EventBusTest, DispatchFollowsSubscriptionOrderAndKeepsEachListenerOnce) {
    Journal j;
    Probe<Ping> a("A", j), b("B", j);
    // The order is A, B at first, and adding A again does not change it. Once A has been removed
    // and added back the order is B, A.
    EventBus::AddListener<Ping>(&a);
    EventBus::AddListener<Ping>(&b);
    EventBus::AddListener<Ping>(&a);  // already there: keeps its place
    EventBus::TriggerEvent(Ping{});
    EXPECT_EQ(j, (Journal{"A", "B"}));

    // Leaving and coming back moves a listener to the end.
    EventBus::RemoveListener<Ping>(&a);
    EventBus::AddListener<Ping>(&a);
    j.clear();
    EventBus::TriggerEvent(Ping{});
    EXPECT_EQ(j, (Journal{"B", "A"}));
}

// The entry for a type goes away with its last listener and is made anew by the next subscription.
// Removing an unknown listener neither creates an entry nor disturbs the existing one.
TEST(EventBusTest, EntryExistsExactlyWhileTheTypeHasListeners) {
    Journal j;
    Probe<Ping> a("A", j), b("B", j), c("C", j), stranger("S", j);
    EventBus::RemoveListener<Ping>(&stranger);  // no entry: nothing happens
    EXPECT_FALSE(hasPingEntry());

    EventBus::AddListener<Ping>(&a);
    EventBus::AddListener<Ping>(&b);
    EventBus::RemoveListener<Ping>(&stranger);  // not subscribed: nothing happens
    EventBus::RemoveListener<Ping>(&a);
    EventBus::TriggerEvent(Ping{});
    EXPECT_EQ(j, (Journal{"B"}));

    EventBus::RemoveListener<Ping>(&b);
    EXPECT_FALSE(hasPingEntry());
    EventBus::TriggerEvent(Ping{});  // nobody hears: nothing happens

    EventBus::AddListener<Ping>(&c);
    EXPECT_TRUE(EventBus::isListenerRegistered(typeid(Ping), &c));
    EXPECT_EQ(EventBus::listenerCount(typeid(Ping)), 1u);
    j.clear();
    EventBus::TriggerEvent(Ping{});
    EXPECT_EQ(j, (Journal{"C"}));
}

TEST(EventBusTest, EachListenerReceivesItsOwnCopy) {
    Journal j;
    Probe<Ping> a("A", j), b("B", j);
    std::vector<int> seen;
    a.action = [&](Ping& p) {
        seen.push_back(p.value);
        // Changes only A's copy: B still receives 7, and so does the raiser's own record keep 7.
        p.value = 99;
    };
    b.action = [&](Ping& p) { seen.push_back(p.value); };
    EventBus::AddListener<Ping>(&a);
    EventBus::AddListener<Ping>(&b);
    Ping raised{7};
    EventBus::TriggerEvent(raised);
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_EQ(raised.value, 7);
}

TEST(EventBusTest, AListenerOfTwoTypesLeavesOneAndKeepsHearingTheOther) {
    TwoTypes t;
    EventListening::StartEventListener<Ping>(&t);
    EventListening::StartEventListener<Pong>(&t);
    EventListening::StopEventListener<Ping>(&t);
    EventBus::TriggerEvent(Ping{});
    EventBus::TriggerEvent(Pong{});
    EXPECT_EQ(t.pings, 0);
    EXPECT_EQ(t.pongs, 1);
}

// What a listener does to the list of the type being dispatched, and whether the dispatch then
// stops with the invalid-operation error before the listeners after it.
TEST(EventBusTest, ChangingTheDispatchedTypesListStopsTheDispatch) {
    struct Case {
        const char* name;
        std::function<void(Probe<Ping>& first, Probe<Ping>& second, Probe<Ping>& outsider)> change;
        bool stops;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"adding a new listener", [](auto&, auto&, auto& o) { EventBus::AddListener<Ping>(&o); }, true, {"1"}},
        {"removing itself", [](auto& f, auto&, auto&) { EventBus::RemoveListener<Ping>(&f); }, true, {"1"}},
        {"removing a later listener", [](auto&, auto& s, auto&) { EventBus::RemoveListener<Ping>(&s); }, true, {"1"}},
        {"removing every listener (the entry goes)",
         [](auto& f, auto& s, auto&) {
             // The second removal takes the type's whole entry away while its dispatch is running,
             // so the dispatch has to notice the change even though the list is gone.
             EventBus::RemoveListener<Ping>(&f);
             EventBus::RemoveListener<Ping>(&s);
         },
         true,
         {"1"}},
        {"adding again one already there", [](auto& f, auto&, auto&) { EventBus::AddListener<Ping>(&f); }, false,
         {"1", "2"}},
        {"removing one that is not there", [](auto&, auto&, auto& o) { EventBus::RemoveListener<Ping>(&o); }, false,
         {"1", "2"}},
    };
    for (const auto& c : cases) {
        Journal j;
        Probe<Ping> first("1", j), second("2", j), outsider("X", j);
        first.action = [&](Ping&) { c.change(first, second, outsider); };
        EventBus::AddListener<Ping>(&first);
        EventBus::AddListener<Ping>(&second);
        // What counts is whether the list really changed. Adding a listener that is there or
        // removing one that is not leaves it as it was, so the dispatch goes on to the second
        // listener.
        if (c.stops)
            EXPECT_THROW(EventBus::TriggerEvent(Ping{}), InvalidOperationError) << c.name;
        else
            EXPECT_NO_THROW(EventBus::TriggerEvent(Ping{})) << c.name;
        EXPECT_EQ(j, c.expected) << c.name;
    }
    // The probes of each round unsubscribed as they went out of scope, so even the dispatches that
    // ended in an error leave no entry behind.
    EXPECT_FALSE(hasPingEntry());
}

// The list is checked after the last listener as well, not just before moving on to a next one.
// With a single listener there is no next one, yet the trigger still throws.
TEST(EventBusTest, AChangeMadeByTheLastListenerStillFailsTheDispatch) {
    Journal j;
    Probe<Ping> only("1", j), outsider("X", j);
    only.action = [&](Ping&) { EventBus::AddListener<Ping>(&outsider); };
    EventBus::AddListener<Ping>(&only);
    EXPECT_THROW(EventBus::TriggerEvent(Ping{}), InvalidOperationError);
}

// The check for changes concerns just the type being dispatched, so a Ping listener may subscribe
// others to Pong. Both Ping listeners still run, and the new one hears the Pong raised afterwards.
TEST(EventBusTest, ListsOfOtherTypesMayChangeDuringADispatch) {
    Journal j;
    Probe<Ping> first("1", j), second("2", j);
    Probe<Pong> late("pong", j);
    first.action = [&](Ping&) { EventBus::AddListener<Pong>(&late); };
    EventBus::AddListener<Ping>(&first);
    EventBus::AddListener<Ping>(&second);
    EventBus::TriggerEvent(Ping{});
    EventBus::TriggerEvent(Pong{});
    EXPECT_EQ(j, (Journal{"1", "2", "pong"}));
}

TEST(EventBusTest, NestedDispatchesRunToTheirEndBeforeTheOuterGoesOn) {
    Journal j;
    Probe<Ping> a("A", j), b("B", j);
    Probe<Pong> p("P", j);
    a.action = [&](Ping& e) {
        // Only the outer record, with value 0, raises more events. Without this test the nested
        // Ping would raise another one without end.
        if (e.value == 0) {
            EventBus::TriggerEvent(Pong{});
            EventBus::TriggerEvent(Ping{1});  // the same type, one level down
        }
    };
    EventBus::AddListener<Ping>(&a);
    EventBus::AddListener<Ping>(&b);
    EventBus::AddListener<Pong>(&p);
    EventBus::TriggerEvent(Ping{0});
    // A hears 0 and raises Pong, heard by P, then Ping 1, heard by A and B. Only then does B hear
    // the outer 0.
    EXPECT_EQ(j, (Journal{"A", "P", "A", "B", "B"}));
}

TEST(EventBusTest, AnErrorFromAListenerEndsTheDispatchAndReachesTheRaiser) {
    Journal j;
    Probe<Ping> a("A", j), b("B", j);
    a.action = [](Ping&) { throw std::runtime_error("listener failed"); };
    EventBus::AddListener<Ping>(&a);
    EventBus::AddListener<Ping>(&b);
    // The listener's own exception type comes through to the raiser, and B, next in line, is not
    // called.
    EXPECT_THROW(EventBus::TriggerEvent(Ping{}), std::runtime_error);
    EXPECT_EQ(j, (Journal{"A"}));
}

}  // namespace
}  // namespace Quorin
