#include "Engine/Physics2D.h"

#include <random>
#include <set>
#include <tuple>
#include <stdexcept>
#include <utility>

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
    t->reportTo = shot.get();
    auto* same = trigger->addComponent<Collider2D>();  // never pairs with its neighbour
    same->tag = "same";
    Collider2D* e = circle("e", {0.2f, 0});
    auto* mute = e->owner()->addComponent<Hears>();
    mute->setEnabled(false);
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"shot<e", "e<t", "e<same"}));

    // A copy's receiver is the copy.
    Handle<SceneObject> copy = SceneObject::instantiate(*shot);
    EXPECT_EQ(copy->findChild("trigger")->getComponent<Collider2D>()->reportTo.get(), copy.get());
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

// The grid finds exactly the pairs that testing every pair finds, across shapes, sizes (one
// collider far larger than the cells), rotations, parents' scales, far-away coordinates and layers.
TEST_F(Physics2DTest, BroadPhaseFindsThePairsOfTheExhaustiveTest) {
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
    all[7]->setCircle(8);  // covers many cells
    all[8]->setBox({30, 0.2f});
    all[9]->owner()->setLocalPosition({1e6f, -1e6f});  // first round only: hashed cells, then a dense grid

    // Rounds: every layer alike; a few layer settings (sorted apart); many settings.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> few = {{1, 2}, {2, 1}, {4, 7}};
    std::uniform_int_distribution<std::uint32_t> bits(1, 31);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (round == 1) std::tie(all[i]->layers, all[i]->meetsLayers) = few[i % few.size()];
            if (round == 2) std::tie(all[i]->layers, all[i]->meetsLayers) = std::pair{bits(rng), bits(rng)};
        }
        auto meet = [](const Collider2D* a, const Collider2D* b) {
            return (a->layers & b->meetsLayers) && (b->layers & a->meetsLayers);
        };
        std::set<std::pair<std::string, std::string>> expected;
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = 0; j < all.size(); ++j)
                if (i != j && all[i]->overlaps(*all[j]) && meet(all[i], all[j])) expected.insert({all[i]->tag, all[j]->tag});
        // Switched off and on, every overlap is told afresh.
        for (auto* c : all) c->setEnabled(false);
        for (auto* c : all) c->setEnabled(true);
        step();
        std::set<std::pair<std::string, std::string>> told;
        for (const auto& line : take()) {
            const auto cut = line.find('<');
            EXPECT_TRUE(told.insert({line.substr(0, cut), line.substr(cut + 1)}).second) << line << " told twice";
        }
        EXPECT_EQ(told, expected) << "round " << round;
        EXPECT_GT(expected.size(), 20u);
        for (auto* c : all) c->owner()->setLocalPosition({pos(rng), pos(rng)});
    }
}

}  // namespace engine::test
