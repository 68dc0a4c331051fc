/*
 * Drives components that push a sorting layer and order onto a renderer of the same object, and
 * checks when the push happens. Each test builds its object inactive, fills in the fields and then
 * activates it, so that code run at creation sees the final values. Frames are then stepped, and
 * the renderer is changed from outside to see whether the component writes its values again.
 */
#include "Framework/Utility/RendererSortingOrder.h"

#include <gtest/gtest.h>

#include "Engine/MeshRenderer.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteRenderer.h"
#include "Framework/Utility/MeshCustomRenderQueue.h"
#include "Framework/Utility/MeshSortingOrder.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;

class RendererSortingOrderTest : public engine::test::EngineTest {};

TEST_F(RendererSortingOrderTest, HoldsLayerAndOrderOnlyWhileUpdatingEveryFrame) {
    SceneObject* o = SceneObject::create("sprite").get();
    o->setActive(false);
    auto* r = o->addComponent<engine::SpriteRenderer>();
    auto* s = o->addComponent<RendererSortingOrder>();
    s->layerName = "Fx";
    s->order = 7;
    o->setActive(true);
    EXPECT_EQ(r->sortingOrder(), 0);  // updateEveryFrame off: not even at creation
    step(2);
    EXPECT_EQ(r->sortingLayerName(), "Default");

    s->updateEveryFrame = true;
    step();
    EXPECT_EQ(r->sortingLayerName(), "Fx");
    EXPECT_EQ(r->sortingOrder(), 7);
    // The next frame overwrites 1 with 7, which shows that the write repeats and did not happen
    // just once when the flag went on.
    r->setSortingOrder(1);
    s->layerName = "";  // an empty name leaves the layer
    step();
    EXPECT_EQ(r->sortingOrder(), 7);
    EXPECT_EQ(r->sortingLayerName(), "Fx");
}

TEST_F(RendererSortingOrderTest, MeshSortingOrderSetsAtCreationAndKeepsIt) {
    SceneObject* o = SceneObject::create("mesh").get();
    o->setActive(false);
    auto* r = o->addComponent<engine::MeshRenderer>();
    auto* s = o->addComponent<MeshSortingOrder>();
    s->layerName = "Ground";
    s->order = -3;
    auto* q = o->addComponent<MeshCustomRenderQueue>();
    q->renderQueue = 3100;
    q->resetReferences();
    o->setActive(true);
    EXPECT_EQ(r->sortingLayerName(), "Ground");
    EXPECT_EQ(r->sortingOrder(), -3);
    EXPECT_EQ(r->material.renderQueue, engine::Material::kQueueFromShader);  // at its start
    step();
    EXPECT_EQ(r->material.renderQueue, 3100);
    // Overwritten in the next frame as well, though this test sets no flag for it.
    r->setSortingOrder(5);
    step();
    EXPECT_EQ(r->sortingOrder(), -3);
}

}  // namespace
}  // namespace Quorin
