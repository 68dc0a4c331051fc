/*
 * Shows two popups of one singleton class in turn and checks which one the class reports, also
 * after the later one is destroyed.
 */
#include "Framework/Ui/PopupSingleton.h"

#include <gtest/gtest.h>

#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {

namespace {
class PopupOnce : public PopupSingleton<PopupOnce> {};
}  // namespace

TEST_F(PopupTest, TheSingletonIsTheLatestCreatedAndReadsNoneOnceItIsGone) {
    auto* older = makePopup<PopupOnce>("Older");
    EXPECT_EQ(PopupOnce::instance(), nullptr) << "set when created, not when added inactive";
    // Activating the object is what sets the instance; makePopup leaves it inactive.
    show(older);
    EXPECT_EQ(PopupOnce::instance(), older);
    auto* newer = makePopup<PopupOnce>("Newer");
    show(newer);
    EXPECT_EQ(PopupOnce::instance(), newer);
    SceneObject::destroy(newer->owner());
    step();
    EXPECT_EQ(PopupOnce::instance(), nullptr) << "the older one is not brought back";
    EXPECT_TRUE(older->owner()->activeSelf());
}

}  // namespace Quorin::test
