#include "Meta/GetFreeDiamondMeta.h"

#include <gtest/gtest.h>

#include "Helper/TimedRewardManager.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

using GetFreeDiamondMetaTest = ShopTest;

// Five ads a day (paid by free-ad tickets here), 50 diamonds each; then the toast. The clock set
// back gives nothing more; the next day gives five again.
TEST_F(GetFreeDiamondMetaTest, FiftyDiamondsFiveTimesADay) {
    FreeAdTicketCurrency::setValue(20, true);
    engine::SceneObject* o = engine::SceneObject::create("FreeDiamond").get();
    o->setActive(false);
    auto* button = o->addComponent<GetFreeDiamondMeta>();
    button->textCountLeft = engine::SceneObject::create("Count", o)->addComponent<engine::Text>();
    button->groupCount = button->textCountLeft->owner();
    o->setActive(true);
    step();
    EXPECT_EQ(button->textCountLeft->text, "5/5");
    for (int i = 0; i < 5; ++i) button->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 250);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 15);
    EXPECT_EQ(button->textCountLeft->text, "0/5");
    EXPECT_FALSE(button->groupCount->activeSelf());
    clearToasts();
    button->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 250);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 15);
    EXPECT_EQ(toasts().size(), 1u);

    moveClock(-1);
    button->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 250);
    moveClock(2);
    button->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 300);
    EXPECT_EQ(button->textCountLeft->text, "4/5");
}

}  // namespace
}  // namespace Quorin::test
