/*
 * Counts frames up to either side of the four-second mark: the warning still shows after at most
 * 3.9 s and is gone by about 4.2 s.
 */
#include "Popup/PopupRoundWarning.h"

#include <gtest/gtest.h>

#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

class PopupRoundWarningTest : public HubTest {};

TEST_F(PopupRoundWarningTest, ClosesItselfAfterFourSecondsAndRefusesTheBackKey) {
    PopupRoundWarning* popup = hub->showPopupRoundWarning();
    EXPECT_FALSE(popup->onBackPress());
    step(static_cast<int>(3.9 / kFrame));
    EXPECT_TRUE(hub->isAlreadyShown<PopupRoundWarning>());
    step(static_cast<int>(0.3 / kFrame));
    EXPECT_FALSE(hub->isAlreadyShown<PopupRoundWarning>());
}

}  // namespace
}  // namespace Quorin::test
