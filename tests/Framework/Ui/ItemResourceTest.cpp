/*
 * Drives one item cell through its label, its touch switch and its description bubble. The fixture
 * builds a cell under a canvas at the origin, with a label and a hidden bubble as children, and
 * wires them into the component by hand. Tests then call the cell directly and step frames to let
 * the pop run. Optional parts are set to null in places to show that the cell copes without them.
 */
#include "Framework/Ui/ItemResource.h"

#include <gtest/gtest.h>

#include "Engine/CanvasGroup.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Utility/NumberFormatter.h"
#include "tests/Engine/UiFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::Text;
using engine::Vector3;

class ItemResourceTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* canvas = engine::test::makeCanvas("canvas");
        canvas->setPosition({0, 0, 0});
        cellObj = SceneObject::create("cell", canvas).get();
        cellObj->setPosition({300, 200, 0});
        amount = SceneObject::create("amount", cellObj)->addComponent<Text>();
        bubble = SceneObject::create("bubble", cellObj).get();
        bubble->rect().size = {200, 200};
        auto* group = bubble->addComponent<engine::VerticalLayoutGroup>();
        // Left enabled, the group could move the line during the pop, and the check that it stays
        // put until the end would mean nothing.
        group->setEnabled(false);  // only the rebuild at the end of the pop places its lines
        line = SceneObject::create("line", bubble).get();
        line->rect().size = {100, 20};
        cell = cellObj->addComponent<ItemResource>();
        cell->textAmount = amount;
        cell->groupDescription = bubble->addComponent<ItemText>();
        cell->canvasGroup = cellObj->addComponent<engine::CanvasGroup>();
        // Hidden last, so a bubble found active later was shown by a tap.
        bubble->setActive(false);
    }
    SceneObject* cellObj = nullptr;
    SceneObject* bubble = nullptr;
    SceneObject* line = nullptr;
    Text* amount = nullptr;
    ItemResource* cell = nullptr;
};

TEST_F(ItemResourceTest, AmountsAndTaps) {
    cell->setAmount(1500);
    EXPECT_EQ(amount->text, NumberFormatter::formatNumber(1500));
    cell->textAmount = nullptr;
    cell->setAmount(7);  // no label: nothing to do
    cell->hideTextAmount();
    EXPECT_TRUE(amount->owner()->activeSelf());
    cell->textAmount = amount;
    cell->hideTextAmount();
    EXPECT_FALSE(amount->owner()->activeSelf());

    // The answer is read from the canvas group, and a cell without a group counts as interactable
    // even after it was switched off.
    EXPECT_TRUE(cell->interactable());
    cell->setInteractable(false);
    EXPECT_FALSE(cell->canvasGroup->blocksTouches);
    cell->canvasGroup = nullptr;
    EXPECT_TRUE(cell->interactable());
}

// A reward line drawn from a range shows the range, never the unused fixed amount of 0.
TEST_F(ItemResourceTest, ALinesAmountOrItsRange) {
    struct Case {
        bool random;
        int amount, min, max;
        const char* shown;
    };
    // A range with equal ends collapses to one number: 2 to 2 shows "2", while 1 to 3 shows "1-3".
    for (const Case& c : {Case{false, 50, 0, 0, "50"}, Case{true, 0, 1, 3, "1-3"}, Case{true, 0, 2, 2, "2"}}) {
        // This local hides the fixture's scene object of the same name.
        PackageItem line(RewardType::Hero, c.amount, 1);
        line.randomAmount = c.random;
        line.rangedAmount.min = c.min;
        line.rangedAmount.max = c.max;
        cell->setAmount(line);
        EXPECT_EQ(amount->text, c.shown);
    }
}

TEST_F(ItemResourceTest, TheBubblePopsTowardTheMiddleAndFitsItsText) {
    bubble->setPosition({300, 260, 0});
    const Vector3 lineBefore = line->localPosition();
    cell->onClick();
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_FLOAT_EQ(bubble->position().x, 100);  // (2 × 0 + 300) / 3
    EXPECT_FLOAT_EQ(bubble->position().y, 260);
    EXPECT_EQ(bubble->localScale(), Vector3::zero());

    // A frame is 1/120 s, so 18 frames make 0.15 s.
    step(18);  // 0.15 s: the out-back ease is past 1 here
    EXPECT_GT(bubble->localScale().x, 1);
    EXPECT_EQ(line->localPosition(), lineBefore);

    cell->onClick();  // a second tap restarts the pop
    EXPECT_EQ(bubble->localScale(), Vector3::zero());
    step(40);
    EXPECT_EQ(bubble->localScale(), Vector3::one());
    EXPECT_NE(line->localPosition(), lineBefore);  // laid out when the pop ended

    PackageItem item(RewardType::Gold, 30, 0);
    // New data closes an open bubble as well as storing the item.
    cell->setData(item);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(cell->packageItem.amount, 30);
}

TEST_F(ItemResourceTest, WithoutDescriptionTapsAreIgnored) {
    cell->willShowDescription = false;
    cell->onClick();
    EXPECT_FALSE(bubble->activeSelf());
    cell->willShowDescription = true;
    // The flag is on again here, so only the null description stops the tap.
    cell->groupDescription = nullptr;
    cell->onClick();
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(ItemResourceTest, ThePopEndsWithTheCell) {
    cell->onClick();
    // Five frames are well inside the pop, so the cell and its bubble go while the tween still
    // runs.
    step(5);
    SceneObject::destroy(cellObj);
    step(60);
    EXPECT_EQ(engine::Runtime::handlerErrors(), 0u);
}

}  // namespace
}  // namespace Quorin
