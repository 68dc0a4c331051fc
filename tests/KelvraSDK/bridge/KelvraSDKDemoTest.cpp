#include "KelvraSDK/bridge/KelvraSDKDemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/ImmediateGui.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "KelvraSDK/bridge/KelvraSDK.h"
#include "KelvraSDK/bridge/KelvraSDKAccount.h"
#include "KelvraSDK/bridge/KelvraSDKAds.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"
#include "tests/Engine/LogCapture.h"

namespace KelvraSDKNS {

using engine::ImmediateGui;
using engine::SceneObject;

namespace {

constexpr double kFrame = 1.0 / 60;

struct DemoTest : ::testing::Test {
    void SetUp() override {
        engine::MainThreadQueue::clear();
        ImmediateGui::reset();
        ImmediateGui::setScreenSize(1080, 1920);
        native = KelvraSDKNativeStandIn::install();
        native->answerLikeADevice();
        auto holder = SceneObject::create("SDK");
        // The text is set after the component is added but before the first frame, which is early
        // enough for the start to pick it up.
        holder->addComponent<KelvraSDK>()->configText = std::string("{}");
        demo = SceneObject::create("Demo")->addComponent<KelvraSDKDemo>();
        engine::Runtime::stepFrames(5, kFrame);
        // press() searches the commands of the last drawing, so one drawing must exist before a
        // test's first press.
        ImmediateGui::drawFrame();
    }
    void TearDown() override {
        // The facades outlive the test, while the panel registered itself with them at its start.
        // Without these resets a later test could call into a panel of an earlier one.
        KelvraSDKAdsHolder::ads().SetKelvraSDKRewardedVideoListener(nullptr);
        KelvraSDKAdsHolder::ads().SetKelvraSDKAppOpenAdListener(nullptr);
        KelvraSDKAdsHolder::ads().SetKelvraSDKInterstitialAdListener(nullptr);
        KelvraSDKAdsHolder::ads().SetKelvraSDKBannerAdListener(nullptr);
        KelvraSDKAccount::instance().setIPurchaseItemsListener(nullptr);
        KelvraSDKNativeStandIn::uninstall();
        ImmediateGui::reset();
        engine::MainThreadQueue::clear();
    }
    // Scrolls the button of that label (drawn at the last drawing) into view and clicks it, then
    // lets the answers arrive.
    void press(const std::string& label) {
        // The first pass may only scroll, in which case the second one clicks. With a clip
        // starting at y 642 and the button at 1500, the scroll grows by 848, which puts the button
        // 10 below the clip's top edge. A button still out of view on the second pass ends in the
        // failure below.
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (const auto& c : ImmediateGui::commands()) {
                if (c.kind != ImmediateGui::Command::Kind::Button || c.text != label) continue;
                const bool inView = c.rect.y >= c.clip.y && c.rect.yMax() <= c.clip.yMax();
                if (!inView) {
                    demo->buttonScroll.y += c.rect.y - (c.clip.y + 10);
                    ImmediateGui::drawFrame();
                    // The redraw renews the commands this loop is walking, so the search starts
                    // over with the new positions.
                    break;
                }
                ImmediateGui::click(c.rect.center());
                // An immediate-mode button reports its click while it is being drawn, so this
                // drawing is what runs the button's action.
                ImmediateGui::drawFrame();
                engine::Runtime::stepFrames(3, kFrame);
                // Draws what the answers changed, so that the next press can find buttons they
                // added.
                ImmediateGui::drawFrame();
                return;
            }
        }
        // FAIL returns from this helper only. The calling test goes on, and its later checks may
        // fail as a consequence.
        FAIL() << "no button " << label;
    }
    bool logged(const std::string& part) const {
        for (const std::string& l : demo->logLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::shared_ptr<KelvraSDKNativeStandIn> native;
    KelvraSDKDemo* demo = nullptr;
    engine::test::LogCapture log;
};

}  // namespace

TEST_F(DemoTest, LaysOutButtonsFromTheScreenSize) {
    ImmediateGui::drawFrame();
    // Half of the 1080 screen width.
    EXPECT_EQ(demo->buttonWidth, 540);
    EXPECT_EQ(demo->buttonHeight, 147);
    ASSERT_GE(demo->lastButtons().size(), 2u);
    // The second value of an entry is the button's y. The step from 642 to 799 is 157, the button
    // height of 147 plus a gap of 10.
    EXPECT_EQ(demo->lastButtons()[0].second, 642);
    EXPECT_EQ(demo->lastButtons()[1].second, 799);
    EXPECT_EQ(demo->buttonContentHeight, demo->lastButtons().back().second + 100);
    // The start registered the panel's listeners and logged in once the SDK reported.
    EXPECT_TRUE(logged("init success")) << ::testing::PrintToString(demo->logLines);
    EXPECT_TRUE(logged("auto login"));
    EXPECT_EQ(native->callsOf("UploadRoleLogin").size(), 1u);
}

TEST_F(DemoTest, KeepsTheNewestLogLines) {
    // Drops the lines written during the start, so that the counts below cover only the loop.
    demo->logLines.clear();
    for (int i = 0; i < 31; ++i) demo->log("line " + std::to_string(i));
    ImmediateGui::drawFrame();
    ASSERT_EQ(demo->logLines.size(), 30u);
    EXPECT_EQ(demo->logLines.front(), "line 1");
    EXPECT_EQ(ImmediateGui::commands().front().text.rfind("line 30\n", 0), 0u);  // newest first
}

TEST_F(DemoTest, ProductListAddsPaymentButtonsAndPaymentsAreConsumed) {
    ImmediateGui::drawFrame();
    const std::size_t before = demo->lastButtons().size();
    press("Shop items");
    ASSERT_TRUE(demo->lastShopItems);
    // The list of buttons depends on the shop answer: once items are known, two more entries
    // appear.
    EXPECT_EQ(demo->lastButtons().size(), before + 2);
    std::size_t oneStep = 0;
    for (std::size_t i = 0; i < demo->lastButtons().size(); ++i)
        if (demo->lastButtons()[i].first == "One-step payment") oneStep = i;
    // The buy button sits directly before the one-step button, and its label is built from the
    // item id and the price text.
    EXPECT_EQ(demo->lastButtons()[oneStep - 1].first, "Buy quorin.noads / $2.99");
    press("Buy quorin.noads / $2.99");
    // The counts cover the whole test. Being equal, they show a consume call for each payment
    // started.
    EXPECT_EQ(native->callsOf("startPayment").size(), 2u);
    EXPECT_EQ(native->callsOf("consumeItem").size(), 2u);
}

TEST_F(DemoTest, SecretsAreMaskedAndNoCodeIsBoundBeforeOneIsMade) {
    // The button exists from the start, so this press succeeds as a click, yet it must stop before
    // the native call because no code has been generated.
    press("Bind transfer code");
    EXPECT_TRUE(native->callsOf("bindTransferCode").empty());
    press("Generate transfer code");
    ASSERT_TRUE(demo->lastTransferCode);
    press("Account id and token");
    press("Login device");
    press("Bind transfer code");
    EXPECT_EQ(native->callsOf("bindTransferCode").size(), 1u);
    // Checks the whole log, since each of the presses above could have written a secret into it.
    for (const std::string& l : demo->logLines) {
        EXPECT_EQ(l.find("STANDIN-0001"), std::string::npos) << l;
        EXPECT_EQ(l.find("stand-in-session"), std::string::npos) << l;
    }
}

// Order and transaction ids are secrets in the panel's log; an app jump's values are masked by key.
TEST_F(DemoTest, OrderAndTransactionIdsAndSecretAppJumpValuesAreMasked) {
    // The order id is a JSON number here and the transaction id below is a string, so masking has
    // to cover both kinds of value.
    KelvraSDKNativeStandIn::sendMessage("getPurchaseItems",
                                        R"({"unconsumeItems":[{"gameOrderId":918273645,"itemId":"quorin.noads"}]})");
    KelvraSDKNativeStandIn::sendMessage(
        "getSubscriptionItems",
        R"({"subscriptionItems":[{"originalTransactionId":"GPA.3344-5566","itemId":"vip","isSubscribed":true}]})");
    KelvraSDKNativeStandIn::sendMessage("onAppJumpCallback", R"({"jumpToken":"jmp-7788","screen":"shop"})");
    engine::Runtime::stepFrames(3, kFrame);
    EXPECT_TRUE(logged("consumed quorin.noads")) << ::testing::PrintToString(demo->logLines);
    EXPECT_TRUE(logged(R"("itemId":"vip")"));
    EXPECT_TRUE(logged(R"("screen":"shop")"));
    // Only the beginning of the transaction id is searched for, so a mask that hid just its end
    // would fail too.
    for (const std::string& l : demo->logLines)
        for (const char* secret : {"918273645", "GPA.3344", "jmp-7788"}) EXPECT_EQ(l.find(secret), std::string::npos) << l;
}

TEST_F(DemoTest, ATouchScrollsTheLogAtTheTopAndTheButtonsElsewhere) {
    using engine::GuiTouch;
    // Touch positions count y from the bottom edge: 1800 of 1920 is near the top and belongs to
    // the log, while 300 further down belongs to the buttons. The x movement is subtracted from
    // the scroll and the y movement added, so {4, 10} gives -4 and 10.
    ImmediateGui::setTouches({{GuiTouch::Phase::Moved, {500, 1800}, {4, 10}}});
    engine::Runtime::step(kFrame);
    EXPECT_EQ(demo->logScroll.x, -4);
    EXPECT_EQ(demo->logScroll.y, 10);
    EXPECT_EQ(demo->buttonScroll.y, 0);
    ImmediateGui::setTouches({{GuiTouch::Phase::Moved, {500, 300}, {4, 25}}});
    engine::Runtime::step(kFrame);
    EXPECT_EQ(demo->buttonScroll.y, 25);
    // Same movement as before but in another phase. Had it counted, the scroll would be 50 instead
    // of 25.
    ImmediateGui::setTouches({{GuiTouch::Phase::Stationary, {500, 300}, {4, 25}}});
    engine::Runtime::step(kFrame);
    EXPECT_EQ(demo->buttonScroll.y, 25);
    ImmediateGui::setTouches({});
}

TEST_F(DemoTest, OffTheDeviceAFailedCallIsLoggedAndThePanelGoesOn) {
    // From here on native calls have nothing to answer them. TearDown uninstalls once more, so a
    // second uninstall must be harmless.
    KelvraSDKNativeStandIn::uninstall();
    ImmediateGui::drawFrame();
    press("Has reward (default)");
    EXPECT_TRUE(logged("HasReward failed"));
    press("Remote parameters");
    EXPECT_TRUE(logged("no remote parameters"));
}

}  // namespace KelvraSDKNS
