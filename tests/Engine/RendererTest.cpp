#include "Engine/Renderer.h"

#include "Engine/SpriteRenderer.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SortingLayers::define({"Background", "Default", "Units", "Effects"});
    }
    void TearDown() override {
        EngineTest::TearDown();
        SortingLayers::reset();
    }
    static SpriteRenderer* sprite(const char* name, const char* layer, int order, SceneObject* parent = nullptr) {
        auto* r = SceneObject::create(name, parent)->addComponent<SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(RendererTest, LayersThenOrdersWithUnknownLayersAsDefault) {
    auto* ground = sprite("ground", "Background", 100);
    auto* plain = sprite("plain", "Default", 0);
    auto* typo = sprite("typo", "Unitz", 5);
    auto* unit = sprite("unit", "Units", -100);
    EXPECT_TRUE(Renderer::drawsBefore(*ground, *plain));
    EXPECT_TRUE(Renderer::drawsBefore(*plain, *typo));
    EXPECT_TRUE(Renderer::drawsBefore(*typo, *unit));
    EXPECT_EQ(SortingLayers::indexOf("Unitz"), SortingLayers::indexOf("Default"));
}

TEST_F(RendererTest, ASortingGroupPlacesItsWholeTreeAsOne) {
    auto enemyA = SceneObject::create("enemyA");
    auto* group = enemyA->addComponent<SortingGroup>();
    group->sortingLayerName = "Units";
    group->sortingOrder = 1;
    auto* bodyA = sprite("body", "Effects", 50, enemyA.get());
    auto* shadowA = sprite("shadow", "Background", 0, enemyA.get());

    auto enemyB = SceneObject::create("enemyB");
    auto* groupB = enemyB->addComponent<SortingGroup>();
    groupB->sortingLayerName = "Units";
    groupB->sortingOrder = 2;
    auto* shadowB = sprite("shadow", "Background", -50, enemyB.get());

    EXPECT_TRUE(Renderer::drawsBefore(*shadowA, *bodyA)) << "inside a group the own layers still count";
    EXPECT_TRUE(Renderer::drawsBefore(*bodyA, *shadowB)) << "B's group is in front of all of A";
    auto* fx = sprite("fx", "Effects", -1000);
    EXPECT_TRUE(Renderer::drawsBefore(*shadowB, *fx));
    groupB->sortingOrder = 0;  // the enemy reordered as it turns a corner
    EXPECT_TRUE(Renderer::drawsBefore(*shadowB, *shadowA));
}

TEST_F(RendererTest, LayerListKeepsDefaultAndDropsDuplicates) {
    SortingLayers::define({"Back", "Back", "Front"});
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Back", "Front"}));
}

}  // namespace engine::test
