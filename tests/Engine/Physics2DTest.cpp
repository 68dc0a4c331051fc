#include "Engine/Physics2D.h"

#include <random>
#include <set>
#include <tuple>
#include <stdexcept>
#include <utility>

#include "Engine/SceneManager.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Engine/LogCapture.h"

namespace engine::test {

namespace {

// Notes "hearer<other" for every enter, the names being the colliders' tags.
class Hears : public Component {
public:
    std::function<void(Collider2D&)> then;

protected:
    void onTriggerEnter2D(Collider2D& other) override {
        const Collider2D* own = getComponent<Collider2D>();
        journal().push_back((own ? own->tag : name()) + "<" + other.tag);
        if (then) then(other);
    }
};

// Notes its label at every enter; a Plain component keeps the base handler, so hears nothing.
class Notes : public Component {
public:
    explicit Notes(std::string l) : label(std::move(l)) {}
    std::string label;

protected:
    void onTriggerEnter2D(Collider2D&) override { journal().push_back(label); }
};

class Plain : public Component {};

}  // namespace

class Physics2DTest : public EngineTest {
protected:
    // A circle collider on its own root object, with a listener.
    Collider2D* circle(const std::string& tag, Vector2 at, float radius = 0.5f) {
        Handle<SceneObject> o = SceneObject::create(tag);
        o->setLocalPosition(at);
        auto* c = o->addComponent<Collider2D>();
        c->tag = tag;
        c->setCircle(radius);
        o->addComponent<Hears>();
        return c;
    }
    static void moveTo(Collider2D* c, Vector2 at) { c->owner()->setLocalPosition(at); }
};

TEST_F(Physics2DTest, EachNewPairIsToldOnceToBothSidesInSwitchOnOrder) {
    circle("a", {0, 0});
    Collider2D* b = circle("b", {0.8f, 0});
    Collider2D* c = circle("c", {5, 0});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a<b", "b<a"}));
    step(3);
    EXPECT_TRUE(take().empty()) << "an overlap that lasts is told once";
    EXPECT_EQ(Physics2D::overlapCount(), 1u);

    // c was switched on after a and b, so both of its pairs come after any pair of a with b, and
    // its pair with a (a switched on first) before its pair with b.
    moveTo(c, {0.4f, 0.5f});
    moveTo(b, {3, 3});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a<c", "c<a"}));
    moveTo(b, {0.4f, 0});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a<b", "b<a", "b<c", "c<b"})) << "leaving and coming back is new";
    EXPECT_EQ(Physics2D::overlapCount(), 3u);
}

TEST_F(Physics2DTest, SwitchingOffAndOnReportsOverlapsAgain) {
    Collider2D* field = circle("field", {0, 0}, 2);
    circle("e1", {1, 0});
    circle("e2", {-1, 0});
    step();
    take();

    struct Case {
        const char* how;
        std::function<void()> off, on;
    };
    const std::vector<Case> cases = {
        {"component", [&] { field->setEnabled(false); }, [&] { field->setEnabled(true); }},
        {"object", [&] { field->owner()->setActive(false); }, [&] { field->owner()->setActive(true); }},
    };
    for (const auto& k : cases) {
        k.off();
        step();
        EXPECT_TRUE(take().empty()) << k.how;
        EXPECT_EQ(Physics2D::colliderCount(), 2u) << k.how;
        k.on();
        step();
        EXPECT_EQ(take(), (std::vector<std::string>{"e1<field", "field<e1", "e2<field", "field<e2"})) << k.how;
        // Off and on again between two steps still counts as a new switch-on.
        k.off();
        k.on();
        step();
        EXPECT_EQ(take().size(), 4u) << k.how;
    }
}

TEST_F(Physics2DTest, AColliderSwitchedOffByAHandlerCausesNoFurtherEnters) {
    Collider2D* shot = circle("shot", {0, 0});
    circle("e1", {0.5f, 0});
    circle("e2", {-0.6f, 0});
    // The shot ends at its first hit, like a projectile without penetration.
    shot->getComponent<Hears>()->then = [shot](Collider2D&) { shot->owner()->setActive(false); };
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"shot<e1"}));

    // Switched on again, the shot is numbered after both enemies, so they hear first. Its handler
    // switches it off and on: the rest of its pairs wait for the next step.
    int toggles = 1;
    shot->getComponent<Hears>()->then = [shot, &toggles](Collider2D&) {
        if (toggles-- <= 0) return;
        shot->setEnabled(false);
        shot->setEnabled(true);
    };
    shot->owner()->setActive(true);
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"e1<shot", "shot<e1"}));
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"e1<shot", "shot<e1", "e2<shot", "shot<e2"}));
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveNoPairBehind) {
    circle("a", {0, 0});
    Collider2D* b = circle("b", {0.5f, 0});
    step();
    take();
    SceneObject::destroy(b->owner());
    step();
    EXPECT_EQ(Physics2D::colliderCount(), 1u);
    step();
    EXPECT_EQ(Physics2D::overlapCount(), 0u);
    // A new collider may take the freed place; it meets `a` as a stranger.
    Collider2D* c = circle("c", {0.5f, 0});
    SceneObject::destroy(c);  // the component alone
    circle("d", {-0.6f, 0});
    step();
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a<c", "c<a", "a<d", "d<a"}));
    EXPECT_EQ(Physics2D::overlapCount(), 1u);
}

TEST_F(Physics2DTest, ReceiversAreTheReportToObjectAndItsEnabledComponents) {
    // A projectile whose trigger sits on a child object, its handler on the parent.
    Handle<SceneObject> shot = SceneObject::create("shot");
    shot->addComponent<Hears>();
    Handle<SceneObject> trigger = SceneObject::create("trigger", shot.get());
    auto* t = trigger->addComponent<Collider2D>();
    t->tag = "t";
    t->setReportTo(shot.get());
    auto* same = trigger->addComponent<Collider2D>();  // never pairs with its neighbour
    same->tag = "same";
    Collider2D* e = circle("e", {0.2f, 0});
    auto* mute = e->owner()->addComponent<Hears>();
    mute->setEnabled(false);
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"shot<e", "e<t", "e<same"}));

    // A copy's receiver is the copy.
    Handle<SceneObject> copy = SceneObject::instantiate(*shot);
    EXPECT_EQ(copy->findChild("trigger")->getComponent<Collider2D>()->reportTo(), copy.get());
}

TEST_F(Physics2DTest, ObjectsWhoseComponentsHearNothingAreLearnedWithoutLosingLaterHearers) {
    // Objects with colliders and no handler of their own: the step learns that they hear nothing.
    auto plainCircle = [](const std::string& tag, Vector2 at) {
        Handle<SceneObject> o = SceneObject::create(tag);
        o->setLocalPosition(at);
        auto* c = o->addComponent<Collider2D>();
        c->tag = tag;
        return c;
    };
    Collider2D* a = plainCircle("a", {0, 0});
    Collider2D* b = plainCircle("b", {5, 0});
    step();
    moveTo(b, {0.5f, 0});
    step();
    EXPECT_TRUE(take().empty());

    // A hearer added afterwards hears; so does the one in a copy, and the copy of a plain object
    // stays plain.
    Hears* late = a->owner()->addComponent<Hears>();
    Handle<SceneObject> copyOfA = SceneObject::instantiate(*a->owner());
    Handle<SceneObject> copyOfB = SceneObject::instantiate(*b->owner());
    copyOfA->getComponent<Collider2D>()->tag = "a2";
    copyOfB->getComponent<Collider2D>()->tag = "b2";
    moveTo(b, {5, 0});
    copyOfA->setLocalPosition({20, 0});
    copyOfB->setLocalPosition({25, 0});
    step();
    moveTo(b, {0.5f, 0});
    copyOfB->setLocalPosition({20.5f, 0});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a<b", "a2<b2"}));

    // Taking the plain collider away leaves the hearer; taking the hearer away leaves none.
    SceneObject::destroy(a);
    step();
    auto* fresh = late->owner()->addComponent<Collider2D>();
    fresh->tag = "a";
    moveTo(b, {5, 0});
    step();
    moveTo(b, {0.5f, 0});
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a<b"}));
    SceneObject::destroy(late);
    moveTo(b, {5, 0});
    step();
    moveTo(b, {0.5f, 0});
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(Physics2DTest, EveryHearerOfAManyComponentObjectHearsThroughRemovalsCopiesAndAdditions) {
    // A collider, then 71 components: hearers about both ends and the 64th place, the rest plain.
    // Its copies never meet it, only the probe.
    Handle<SceneObject> big = SceneObject::create("big");
    auto* collider = big->addComponent<Collider2D>();
    collider->layers = 2;
    collider->meetsLayers = 1;
    std::vector<std::string> hearers;
    for (int at = 1; at <= 71; ++at) {
        if (std::set<int>{1, 2, 5, 40, 62, 63, 64, 65, 66, 71}.count(at)) {
            hearers.push_back("n" + std::to_string(at));
            big->addComponent<Notes>(hearers.back());
        } else {
            big->addComponent<Plain>();
        }
    }
    Collider2D* probe = circle("probe", {9, 0});
    probe->owner()->getComponent<Hears>()->setEnabled(false);
    auto takeOut = [&](const std::string& label) {
        std::erase(hearers, label);
        for (std::size_t i = 0; i < big->componentCount(); ++i)
            if (auto* n = dynamic_cast<Notes*>(big->componentAt(i)); n && n->label == label) SceneObject::destroy(n);
    };
    Handle<SceneObject> copy;
    struct Case {
        const char* what;
        std::function<void()> change;
        int copies;  // objects hearing: the original and its copies
    };
    const std::vector<Case> cases = {
        // Each taking moves those above down one: n64 into the mask's last place, then n65.
        {"a plain one and a hearer taken before any enter",
         [&] {
             SceneObject::destroy(big->componentAt(10));
             takeOut("n40");
         },
         1},
        {"the plain ones learned at their new places", [] {}, 1},
        {"a plain one and a hearer taken after learning",
         [&] {
             SceneObject::destroy(big->componentAt(3));
             takeOut("n5");
         },
         1},
        {"a copy", [&] { copy = SceneObject::instantiate(*big); }, 2},
        {"hearers added past the mask",
         [&] {
             big->addComponent<Notes>("late");
             copy->addComponent<Notes>("late");
             hearers.push_back("late");
         },
         2},
    };
    for (const Case& k : cases) {
        k.change();
        step();
        moveTo(probe, {0, 0});
        step();
        std::vector<std::string> expected;
        for (int i = 0; i < k.copies; ++i) expected.insert(expected.end(), hearers.begin(), hearers.end());
        EXPECT_EQ(take(), expected) << k.what;
        moveTo(probe, {9, 0});
    }
}

TEST_F(Physics2DTest, ReceiversChangedByAHandlerHearTheRestOfTheStep) {
    // e meets s, t and u, in that order; hearing s, it adds a hearer to itself and one to `second`,
    // and either redirects t there or loads a scene, which at once ends the scene's receivers and s.
    SceneManager::registerScene("Next", [] {});
    struct Case {
        const char* what;
        bool load;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"redirected", false, {"e<s", "e+", "s<e", "e<t", "e+", "second", "second+", "e<u", "e+", "first"}},
        // s gone, e hears no more of it; t falls back to its own object, which hears nothing, u to
        // its own.
        {"receivers ended", true, {"e<s", "e<t", "e+", "e<u", "e+", "u"}},
    };
    for (const Case& k : cases) {
        Runtime::reset();
        Collider2D* e = circle("e", {0, 0}, 1);
        circle("s", {1, 0});
        Handle<SceneObject> first = SceneObject::create("first");
        first->addComponent<Notes>("first");
        Handle<SceneObject> second = SceneObject::create("second");
        second->addComponent<Notes>("second");
        Collider2D* t = circle("t", {-1, 0});
        Collider2D* u = circle("u", {0, 1});
        for (Collider2D* c : {t, u}) {
            c->owner()->getComponent<Hears>()->setEnabled(false);
            c->setReportTo(first.get());
        }
        u->owner()->addComponent<Notes>("u");
        for (Collider2D* c : {e, t, u}) c->owner()->markPersistent();
        e->getComponent<Hears>()->then = [&](Collider2D& other) {
            if (other.tag != "s") return;
            e->owner()->addComponent<Notes>("e+");
            second->addComponent<Notes>("second+");
            if (k.load) SceneManager::load("Next");  // outside a frame: at once
            else t->setReportTo(second.get());
        };
        take();
        Physics2D::step();
        EXPECT_EQ(take(), k.heard) << k.what;
    }
}

TEST_F(Physics2DTest, AThrowingHandlerIsCountedAndTheOthersStillHear) {
    LogCapture log;
    Collider2D* a = circle("a", {0, 0});
    circle("b", {0.5f, 0});
    circle("c", {-0.6f, 0});
    a->getComponent<Hears>()->then = [](Collider2D&) { throw std::runtime_error("bad handler"); };
    step();
    EXPECT_EQ(take().size(), 4u);
    EXPECT_EQ(Runtime::handlerErrors(), 2u);
}

// The broad phase tells exactly the pairs that testing every pair finds, in the same order, across
// shapes, sizes (colliders far larger than the cells), rotations, parents' scales, far-away
// coordinates, layer settings and a handler switching a collider off and on in the step.
// The tests below run on one thread and shared out among several, from the smallest step up: what
// a step tells is the same.
class Physics2DThreadsTest : public Physics2DTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Physics2DTest::SetUp();
        Physics2D::setThreads(GetParam(), 0);
    }
    void TearDown() override {
        Physics2D::setThreads(0, Physics2D::kShareFrom);
        Physics2DTest::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(Threads, Physics2DThreadsTest, testing::Values(1, 4),
                         [](const testing::TestParamInfo<int>& info) { return "On" + std::to_string(info.param); });

TEST_P(Physics2DThreadsTest, BroadPhaseTellsThePairsOfTheExhaustiveTestInOrder) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> pos(-10, 10), len(0.05f, 1.5f), ang(0, 360);
    Handle<SceneObject> scaled = SceneObject::create("scaled");
    scaled->setLocalScale({1.5f, 0.5f, 1});
    scaled->setLocalAngle(30);
    std::vector<Collider2D*> all;
    for (int i = 0; i < 300; ++i) {
        Handle<SceneObject> o = SceneObject::create("o" + std::to_string(i), i % 3 == 0 ? scaled.get() : nullptr);
        o->setLocalPosition({pos(rng), pos(rng)});
        o->setLocalAngle(ang(rng));
        auto* c = o->addComponent<Collider2D>();
        c->tag = std::to_string(i);
        switch (i % 3) {
            case 0: c->setCircle(len(rng)); break;
            case 1: c->setBox({len(rng), len(rng)}); break;
            default: c->setOrientedBox({len(rng), len(rng)}, ang(rng)); break;
        }
        o->addComponent<Hears>();
        all.push_back(c);
    }
    // A cluster of tiny shots in one spot, and a second collider on one object (never its own pair).
    for (int i = 0; i < 40; ++i) all[20 + i]->setCircle(0.01f);
    auto* twin = all[21]->owner()->addComponent<Collider2D>();
    twin->tag = "twin";
    twin->setCircle(0.3f);

    using Layers = std::pair<std::uint32_t, std::uint32_t>;
    const std::vector<Layers> few = {{1, 2}, {2, 1}, {4, 7}};
    std::uniform_int_distribution<std::uint32_t> bits(1, 31);
    struct Round {
        const char* what;
        std::function<Layers(std::size_t)> layers;  // per collider; unset: every layer alike
        bool toggles = false;  // the first collider to hear switches all[5] off and on
    };
    const std::vector<Round> rounds = {
        {"every layer alike", {}},
        {"a few layer settings", [&](std::size_t i) { return few[i % few.size()]; }},
        {"many layer settings", [&](std::size_t) { return Layers{bits(rng), bits(rng)}; }},
        {"switched off and on by a handler", [&](std::size_t i) { return few[i % few.size()]; }, true},
    };
    for (const Round& round : rounds) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            std::tie(all[i]->layers, all[i]->meetsLayers) = round.layers ? round.layers(i) : Layers{1, 0xffffffffu};
            all[i]->owner()->setLocalPosition({pos(rng), pos(rng)});
        }
        all[7]->setCircle(8);  // covers many cells
        all[8]->setBox({30, 0.2f});
        all[9]->owner()->setLocalPosition({1e6f, -1e6f});  // far away: hashed cells
        std::vector<Collider2D*> order = all;
        order.push_back(twin);
        for (auto* c : order) c->setEnabled(false);
        for (auto* c : order) c->setEnabled(true);
        Collider2D* const toggled = all[5];
        bool toggledYet = false;
        if (round.toggles)
            for (auto* c : all)
                c->getComponent<Hears>()->then = [&toggledYet, toggled](Collider2D&) {
                    if (std::exchange(toggledYet, true)) return;
                    toggled->setEnabled(false);
                    toggled->setEnabled(true);
                };

        // Every pair in switch-on order, the earlier collider's side first; after the first enter,
        // `off` hears and causes nothing more in the step. A listener names its object's first collider.
        auto exhaustive = [](const std::vector<Collider2D*>& on, const Collider2D* off) {
            std::vector<std::string> told;
            bool cut = false;
            for (std::size_t i = 0; i < on.size(); ++i)
                for (std::size_t j = i + 1; j < on.size(); ++j) {
                    const Collider2D *a = on[i], *b = on[j];
                    if (a->owner() == b->owner() || !a->overlaps(*b) || !(a->layers & b->meetsLayers) ||
                        !(b->layers & a->meetsLayers))
                        continue;
                    for (const auto& [hearer, other] : {std::pair{a, b}, std::pair{b, a}}) {
                        if (cut && (a == off || b == off)) break;
                        told.push_back(hearer->owner()->getComponent<Collider2D>()->tag + "<" + other->tag);
                        cut = off != nullptr;
                    }
                }
            return told;
        };
        const std::vector<std::string> expected = exhaustive(order, round.toggles ? toggled : nullptr);
        step();
        EXPECT_EQ(take(), expected) << round.what;
        EXPECT_GT(expected.size(), 40u) << round.what;
        if (!round.toggles) continue;
        // The next step tells the switched-on-again collider's pairs, after all others (none new).
        std::vector<Collider2D*> after = order;
        std::erase(after, toggled);
        after.push_back(toggled);
        std::vector<std::string> again;
        for (const auto& line : exhaustive(after, nullptr))
            if (line.rfind(toggled->tag + "<", 0) == 0 || line.ends_with("<" + toggled->tag)) again.push_back(line);
        for (auto* c : all) c->getComponent<Hears>()->then = nullptr;
        step();
        EXPECT_EQ(take(), again);
        EXPECT_FALSE(again.empty());
    }
}

// Step after step, the sizes change sharply, some colliders switch off for good and new ones come:
// what each step tells is what overlaps now among those on and did not overlap at the step before.
TEST_P(Physics2DThreadsTest, StepAfterStepOnlyPairsNewSinceTheLastStepAreTold) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> pos(-6, 6), size(0.05f, 1.2f);
    std::vector<Collider2D*> on;  // in switch-on order
    int made = 0;
    auto add = [&] {
        Collider2D* c = circle("c" + std::to_string(made), {pos(rng), pos(rng)}, size(rng));
        c->layers = made % 2 ? 1 : 2;
        c->meetsLayers = made++ % 3 ? 3 : 1;
        on.push_back(c);
    };
    for (int i = 0; i < 120; ++i) add();
    std::set<std::pair<const Collider2D*, const Collider2D*>> before;
    for (int s = 0; s < 8; ++s) {
        for (std::size_t i = 0; i < on.size(); ++i) {
            if (i % 4 == static_cast<std::size_t>(s % 4)) moveTo(on[i], {pos(rng), pos(rng)});
            if (i % 5 == 0) on[i]->setCircle(on[i]->radius * (s % 2 ? 6.0f : 1 / 6.0f));  // splits and cells go stale
        }
        if (s % 3 == 1) {  // switched off for good, and new ones after them
            for (std::size_t i = s; i < on.size(); i += 9) on[i]->setEnabled(false);
            std::erase_if(on, [](const Collider2D* c) { return !c->isSwitchedOn(); });
            for (int i = 0; i < 15; ++i) add();
        }
        std::vector<std::string> expected;
        std::set<std::pair<const Collider2D*, const Collider2D*>> now;
        for (std::size_t i = 0; i < on.size(); ++i)
            for (std::size_t j = i + 1; j < on.size(); ++j) {
                const Collider2D *a = on[i], *b = on[j];
                if (!a->overlaps(*b) || !(a->layers & b->meetsLayers) || !(b->layers & a->meetsLayers)) continue;
                now.insert({a, b});
                if (before.count({a, b})) continue;
                expected.push_back(a->tag + "<" + b->tag);
                expected.push_back(b->tag + "<" + a->tag);
            }
        step();
        EXPECT_EQ(take(), expected) << "step " << s;
        EXPECT_EQ(Physics2D::overlapCount(), now.size()) << "step " << s;
        before = std::move(now);
    }
}

// A lasting pair is found from either side as the colliders' sizes and numbers shift which of
// them asks for the other; it is told once all the same.
TEST_P(Physics2DThreadsTest, ALastingPairIsToldOnceWhicheverSideFindsIt) {
    std::vector<Collider2D*> small;
    for (int i = 0; i < 40; ++i) small.push_back(circle("s" + std::to_string(i), {static_cast<float>(i), 0}, 0.4f));
    Collider2D* big = circle("big", {10, 0}, 3);
    step();
    const std::size_t pairs = take().size() / 2;
    ASSERT_GT(pairs, 4u);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    int made = 0;
    const std::vector<Case> cases = {
        {"many large ones far away", [&] {
             for (int i = 0; i < 120; ++i) circle("far" + std::to_string(made++), {500.0f + 7 * i, 300}, 3);
         }},
        {"the large one shrinks among the small", [&] { big->setCircle(0.9f); }},
        {"a small one grows past the others", [&] { small[10]->setCircle(2.5f); }},
        {"the far ones leave", [&] {
             for (int i = 0; i < made; ++i) SceneObject::findRoot("far" + std::to_string(i))->setActive(false);
         }},
    };
    for (const Case& c : cases) {
        // What the change itself makes overlap anew is told; nothing that lasted.
        std::set<std::string> before;
        for (Collider2D* a : small)
            if (a->overlaps(*big)) before.insert(a->tag);
        c.change();
        step();
        for (const std::string& heard : take()) {
            const std::string hearer = heard.substr(0, heard.find('<')), other = heard.substr(heard.find('<') + 1);
            const std::string smallOne = hearer == "big" ? other : other == "big" ? hearer : "";
            EXPECT_FALSE(!smallOne.empty() && before.count(smallOne)) << c.what << ": " << heard;
        }
    }
}

}  // namespace engine::test
