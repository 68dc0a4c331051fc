#include "Popup/PopupListPackageReward.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

using PopupListPackageRewardTest = WorldPopupTest;

TEST_F(PopupListPackageRewardTest, SavedLinesLandAtOnceAndShowOneByOne) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save);
        GoldCurrency::setValue(0, true);
        DiamondCurrency::setValue(0, true);
        PopupListPackageReward* list = hub->showPopupListPackageReward(
            {PackageItem(RewardType::Gold, 50, 0), PackageItem(RewardType::Diamond, 7, 0)}, "Bonus", save);
        EXPECT_EQ(GoldCurrency::value(), save ? 50 : 0);
        EXPECT_EQ(DiamondCurrency::value(), save ? 7 : 0);
        EXPECT_EQ(list->textDescription->text, "Bonus");
        engine::SceneObject* grid = list->gridLayout.get();
        stepSeconds(0.3f);
        EXPECT_EQ(grid->childCount(), 0u);
        stepSeconds(0.1f);
        ASSERT_EQ(grid->childCount(), 1u);
        EXPECT_EQ(grid->child(0)->getComponentInChildren<engine::Text>()->text, "+50");
        stepSeconds(0.1f);
        EXPECT_EQ(grid->childCount(), 2u);
        list->Close();
        step(2);
    }
}

}  // namespace
}  // namespace Quorin::test
