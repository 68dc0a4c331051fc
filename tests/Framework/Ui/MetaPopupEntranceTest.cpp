/*
 * Clicks two popup buttons against the real hub, one that refuses and one that keeps the default
 * behaviour, and looks at what the hub then shows.
 */
#include "Framework/Ui/MetaPopupEntrance.h"

#include <gtest/gtest.h>

#include "Popup/PopupSetting.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {

namespace {
class EntranceSetting : public MetaPopupEntrance<PopupSetting> {};

class ClosedEntrance : public MetaPopupEntrance<PopupSetting> {
public:
    int asked = 0;
    bool canOpen() override {
        ++asked;
        return false;
    }
};
}  // namespace

using MetaPopupEntranceTest = HubTest;

TEST_F(MetaPopupEntranceTest, AClickOpensThePopupUnderItsDefaultKeyUnlessRefused) {
    auto* refusing = SceneObject::create("Locked")->addComponent<ClosedEntrance>();
    // The refusal is asked for exactly once per click and leaves the hub untouched.
    refusing->onClick();
    EXPECT_EQ(refusing->asked, 1);
    EXPECT_FALSE(hub->isAlreadyShown<PopupSetting>());

    SceneObject::create("Button")->addComponent<EntranceSetting>()->onClick();
    EXPECT_TRUE(hub->isAlreadyShown<PopupSetting>());
    // The cache key is the class name with its namespace.
    EXPECT_EQ(hub->popupCache().count("Quorin::PopupSetting"), 1u);
}

}  // namespace Quorin::test
