/*
 * Checks the order in which renderers are drawn, first by comparing pairs with drawsBefore() and
 * then through the list that RenderList keeps. The key comes from the sorting layer's rank and the
 * order within it, and a SortingGroup on an ancestor puts its own layer and order ahead of those.
 * The later tests change enabling, parents, groups and layers between reads of drawn(), so the
 * list has to follow each change. Layer names are shared static state, defined in SetUp and reset
 * in TearDown.
 */
#include "Engine/Renderer.h"

#include "Engine/SpriteRenderer.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Position is rank: Background 0, Default 1, Units 2, Effects 3. The tests below rely on
        // these ranks unless they define their own list.
        SortingLayers::define({"Background", "Default", "Units", "Effects"});
    }
    void TearDown() override {
        EngineTest::TearDown();
        SortingLayers::reset();
    }
    static SpriteRenderer* sprite(const char* name, const char* layer, int order, SceneObject* parent = nullptr) {
        // The handle from create() is dropped at once; the object lives on in the scene until it
        // is destroyed. The component is enabled as it is added, so the two setters below already
        // change the key of a listed renderer.
        auto* r = SceneObject::create(name, parent)->addComponent<SpriteRenderer>();
        r->setSortingLayerName(layer);
        r->setSortingOrder(order);
        return r;
    }
};

TEST_F(RendererTest, LayersThenOrdersWithUnknownLayersAsDefault) {
    auto* ground = sprite("ground", "Background", 100);
    auto* plain = sprite("plain", "Default", 0);
    auto* typo = sprite("typo", "Unitz", 5);
    auto* unit = sprite("unit", "Units", -100);
    // Layer outranks order: 100 in Background is still drawn before 0 in Default, and -100 in
    // Units after 5 in the unknown layer.
    EXPECT_TRUE(Renderer::drawsBefore(*ground, *plain));
    EXPECT_TRUE(Renderer::drawsBefore(*plain, *typo));
    EXPECT_TRUE(Renderer::drawsBefore(*typo, *unit));
    EXPECT_EQ(SortingLayers::indexOf("Unitz"), SortingLayers::indexOf("Default"));
}

TEST_F(RendererTest, ASortingGroupPlacesItsWholeTreeAsOne) {
    auto enemyA = SceneObject::create("enemyA");
    auto* group = enemyA->addComponent<SortingGroup>();
    group->setSortingLayerName("Units");
    group->setSortingOrder(1);
    auto* bodyA = sprite("body", "Effects", 50, enemyA.get());
    auto* shadowA = sprite("shadow", "Background", 0, enemyA.get());

    auto enemyB = SceneObject::create("enemyB");
    auto* groupB = enemyB->addComponent<SortingGroup>();
    groupB->setSortingLayerName("Units");
    groupB->setSortingOrder(2);
    auto* shadowB = sprite("shadow", "Background", -50, enemyB.get());

    EXPECT_TRUE(Renderer::drawsBefore(*shadowA, *bodyA)) << "inside a group the own layers still count";
    // A's group is (Units, 1) and B's is (Units, 2), so the body's own Effects layer can't lift it
    // above B's shadow.
    EXPECT_TRUE(Renderer::drawsBefore(*bodyA, *shadowB)) << "B's group is in front of all of A";
    auto* fx = sprite("fx", "Effects", -1000);
    EXPECT_TRUE(Renderer::drawsBefore(*shadowB, *fx));
    // B's key drops to (Units, 0), below A's (Units, 1), so the whole of B now goes first.
    groupB->setSortingOrder(0);  // the enemy reordered as it turns a corner
    EXPECT_TRUE(Renderer::drawsBefore(*shadowB, *shadowA));
    // A pooled copy's renderers take the copy's group.
    auto copyA = SceneObject::instantiate(*enemyA);
    const auto* copyShadow = copyA->findChild("shadow")->getComponent<Renderer>();
    // Inside a group, layer and order of the key are the group's, not the sprite's own Background
    // and 0.
    EXPECT_EQ(copyShadow->sortKey().layer, SortingLayers::indexOf("Units"));
    EXPECT_EQ(copyShadow->sortKey().order, 1);
}

TEST_F(RendererTest, LayerListKeepsDefaultAndDropsDuplicates) {
    SortingLayers::define({"Back", "Back", "Front"});
    // Default is missing from the input and is put in front; the second "Back" is dropped, so
    // ranks stay unique.
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Back", "Front"}));
}

}  // namespace engine::test

namespace engine::test {

// Names in draw order, the first drawn at the back. Calling it also makes the list take in pending
// changes.
std::vector<std::string> drawn() {
    std::vector<std::string> out;
    for (const auto& item : RenderList::drawOrder()) out.push_back(item.renderer->name());
    return out;
}

TEST_F(RendererTest, TheDrawListFollowsEnableDisableAndKeyChanges) {
    auto* a = sprite("a", "Units", 0);
    auto* b = sprite("b", "Default", 0);
    auto* c = sprite("c", "Units", 0);  // same key as a, enabled later: on top
    EXPECT_EQ(drawn(), (std::vector<std::string>{"b", "a", "c"}));

    a->setSortingOrder(1);
    // With a at order 1 and b off, c (Units, 0) comes before a (Units, 1).
    b->setEnabled(false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"c", "a"}));
    b->setEnabled(true);
    c->owner()->setActive(false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"b", "a"}));
    c->owner()->setActive(true);
    a->setSortingOrder(0);  // back to a's key: it keeps its turn before c
    EXPECT_EQ(drawn(), (std::vector<std::string>{"b", "a", "c"}));

    SortingLayers::define({"Units", "Default"});  // ranks change: the order follows
    EXPECT_EQ(drawn(), (std::vector<std::string>{"a", "c", "b"}));
    SceneObject::destroy(a->owner());
    // destroy() only marks the object; the renderer leaves the list at the end of this frame.
    step();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(RenderList::size(), 2u);

    auto copy = SceneObject::instantiate(*b->owner());
    EXPECT_EQ(drawn(), (std::vector<std::string>{"c", "b", "b"})) << "a copy is listed on its own";
}

TEST_F(RendererTest, SwitchingOnAndOffWithNobodyReadingTheOrderKeepsItRight) {
    // As without a window: nothing merges the changes for thousands of switches.
    sprite("a", "Units", 0);
    auto* b = sprite("b", "Default", 0);
    auto* c = sprite("c", "Effects", 0);
    for (int i = 0; i < 5000; ++i) {
        b->setEnabled(i % 2 != 0);
        c->owner()->setActive(i % 3 != 0);
    }
    // The last pass has i = 4999, which is odd and leaves remainder 1 modulo 3, so b and c both
    // end up switched on.
    b->setSortingLayerName("Background");  // a key change finds b where the list keeps it now
    c->setSortingLayerName("Default");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(RenderList::size(), 3u);
}

TEST_F(RendererTest, GroupsAndMovesRefreshTheCachedKeys) {
    auto* loose = sprite("loose", "Units", 5);
    auto enemy = SceneObject::create("enemy");
    auto* body = sprite("body", "Default", 0, enemy.get());
    EXPECT_EQ(drawn(), (std::vector<std::string>{"body", "loose"}));

    // The group arrives after body was listed, so adding it or changing its layer must refresh the
    // keys of renderers below it.
    auto* group = enemy->addComponent<SortingGroup>();
    group->setSortingLayerName("Effects");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"loose", "body"}));
    group->setSortingLayerName("Background");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"body", "loose"}));

    loose->owner()->setParent(enemy.get());  // joins the group; inside it Units is above Default
    EXPECT_EQ(drawn(), (std::vector<std::string>{"body", "loose"}));
    // The drawn order is the same before and after the move, so only the key shows that loose took
    // the group's layer.
    EXPECT_EQ(loose->sortKey().layer, SortingLayers::indexOf("Background"));
    loose->owner()->setParent(nullptr);
    EXPECT_EQ(loose->sortKey().layer, SortingLayers::indexOf("Units"));

    SceneObject::destroy(group);
    step();
    // Without a group, Default's rank 1 and order 0 fill both the outer and the inner pair of the
    // key.
    EXPECT_EQ(body->sortKey(), (SortKey{1, 0, 1, 0}));
}

}  // namespace engine::test
