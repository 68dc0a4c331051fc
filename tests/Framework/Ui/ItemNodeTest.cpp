/*
 * Checks components that switch between alternative looks by activating one object and
 * deactivating the others. The fixture makes a cell with three sibling looks, a, b and c, and the
 * tests attach a component to a look or to the cell. resetReferences() then finds the objects to
 * switch from the hierarchy: following siblings for the item nodes, children for TwoStateObject.
 */
#include "Framework/Ui/ItemNode.h"

#include <gtest/gtest.h>

#include "Engine/Text.h"
#include "Framework/Ui/TwoStateObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Text;

class ItemNodeTest : public engine::test::EngineTest {
protected:
    // A cell with three sibling looks, each with a label below it.
    void SetUp() override {
        EngineTest::SetUp();
        cell = SceneObject::create("cell");
        for (const char* name : {"a", "b", "c"}) {
            SceneObject* look = SceneObject::create(name, cell.get()).get();
            SceneObject::create("label", look)->addComponent<Text>()->text = name;
        }
    }
    SceneObject* look(int i) const { return cell->child(i); }
    // Relies on the label being the first child of its look.
    Text* label(int i) const { return look(i)->child(0)->getComponent<Text>(); }
    Handle<SceneObject> cell;
};

TEST_F(ItemNodeTest, ShowsOneLookAndToggles) {
    auto* node = look(0)->addComponent<ItemNodeText>();
    node->resetReferences();
    // The rest of the test depends on this pairing, hence an assertion that stops it.
    ASSERT_EQ(node->itemNegative.get(), look(1));

    // Look b is still active at this point, yet the node already counts as negative: its own
    // object decides. The toggle then has to show a and hide b.
    look(0)->setActive(false);
    EXPECT_FALSE(node->isPositive());
    node->toggle();
    EXPECT_TRUE(look(0)->activeSelf());
    EXPECT_FALSE(look(1)->activeSelf());

    // The negative look is hidden, so its label keeps its text.
    node->setTextPositive("open").setTextNegative("locked");
    EXPECT_EQ(label(0)->text, "open");
    EXPECT_EQ(label(1)->text, "b");

    node->setInactive();
    EXPECT_FALSE(look(0)->activeSelf());
    EXPECT_FALSE(look(1)->activeSelf());
}

TEST_F(ItemNodeTest, ThreeStateShowsOnlyItsLook) {
    auto* node = look(0)->addComponent<ItemNode3>();
    node->resetReferences();
    node->setState(TriState::State2);
    EXPECT_FALSE(look(0)->activeSelf());
    EXPECT_TRUE(look(1)->activeSelf());
    EXPECT_FALSE(look(2)->activeSelf());

    auto* last = look(2)->addComponent<ItemNode3>();
    last->resetReferences();  // no siblings after it: only its own object
    EXPECT_EQ(last->item2, nullptr);
    // The third look is null here, so nothing is shown, but the node's own object is still hidden
    // because it stands for the first state.
    last->setState(TriState::State3);  // missing looks are skipped
    EXPECT_FALSE(look(2)->activeSelf());
}

TEST_F(ItemNodeTest, TwoStateObjectTakesItsFirstTwoChildren) {
    auto* two = cell->addComponent<TwoStateObject>();
    two->resetReferences();
    two->state = TwoStateObject::StateEnum::State2;
    two->onValidate();
    EXPECT_FALSE(look(0)->activeSelf());
    EXPECT_TRUE(look(1)->activeSelf());
    // With the flag off, onValidate() leaves the looks alone: the state now says State1, but b
    // stays visible.
    two->updateOnValidate = false;
    two->state = TwoStateObject::StateEnum::State1;
    two->onValidate();
    EXPECT_TRUE(look(1)->activeSelf());

    // Look a has just its label below it, one short of the two children needed, so even the first
    // reference stays null.
    auto* lone = look(0)->addComponent<TwoStateObject>();
    lone->resetReferences();  // one child only: nothing taken
    EXPECT_EQ(lone->obj1, nullptr);
}

}  // namespace
}  // namespace Quorin
