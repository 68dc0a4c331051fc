#include "Framework/Ad/ZulAdAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/Ad/AdManager.h"
#include "KelvraSDK/bridge/KelvraSDKAds.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using KelvraSDKNS::KelvraSDKNativeStandIn;

class ZulAdAdapterTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native = KelvraSDKNativeStandIn::install();
        // A static shared by adapters, reset before and after a test so that a show in one test
        // does not affect the next.
        ZulAdAdapter::isAdShowing = false;
        adapter = std::make_unique<ZulAdAdapter>();
        for (auto* slot : {&rewarded, &interstitial, &banner, &appOpen}) {
            *slot = [this, name = slotName(slot)](AdEvent e, const std::string& text) {
                reports.push_back(name + " " + std::string(toString(e)) + (text.empty() ? "" : " " + text));
            };
        }
        adapter->initRewarded(rewarded);
        adapter->initInterstitial(interstitial);
        adapter->initBanner(banner);
        adapter->initAppOpen(appOpen);
    }
    void TearDown() override {
        adapter.reset();
        KelvraSDKNativeStandIn::uninstall();
        ZulAdAdapter::isAdShowing = false;
        EngineTest::TearDown();
    }
    // Identifies a slot by its address, so it must be given one of the fixture's four members; any
    // other pointer would be called appOpen.
    std::string slotName(const AdEventCallback* slot) const {
        return slot == &rewarded ? "rewarded" : slot == &interstitial ? "interstitial" : slot == &banner ? "banner" : "appOpen";
    }
    KelvraSDKNS::KelvraSDKAds& ads() { return KelvraSDKNS::KelvraSDKAdsHolder::ads(); }

    std::shared_ptr<KelvraSDKNativeStandIn> native;
    std::unique_ptr<ZulAdAdapter> adapter;
    AdEventCallback rewarded, interstitial, banner, appOpen;
    std::vector<std::string> reports;
};

TEST_F(ZulAdAdapterTest, ListenerReportsBecomeTheManagersEvents) {
    EXPECT_EQ(ads().GetKelvraSDKRewardedVideoListener(), adapter.get());
    EXPECT_EQ(ads().GetKelvraSDKAppOpenAdListener(), adapter.get());
    const KelvraSDKNS::CallbackInfo info;
    adapter->onReward("u", info);
    adapter->onRewardedVideoAdPlayClosed("u", info);
    // Only the message is passed on as the text; the code is dropped, here as in the load failure
    // below.
    adapter->onRewardedVideoAdPlayFail("u", "code-7", "no video");
    adapter->onRewardedVideoAdPlayStart("u", info);  // nothing
    adapter->onInterstitialAdLoadFailed("u", 3, "no fill");
    adapter->onInterstitialAdClose("u", info);
    adapter->onAdImpress("u", info);
    adapter->onAppOpenAdTimeout("u");
    EXPECT_EQ(reports, (std::vector<std::string>{"rewarded Rewarded", "rewarded Closed", "rewarded ShowFailed no video",
                                                 "interstitial LoadFailed no fill", "interstitial Closed",
                                                 "banner ShowSucceeded", "appOpen ShowFailed"}));

    // Registered once: a later init of another format leaves the slots as they are.
    ads().SetKelvraSDKRewardedVideoListener(nullptr);
    adapter->initRewarded(rewarded);
    EXPECT_EQ(ads().GetKelvraSDKRewardedVideoListener(), nullptr);
    ads().SetKelvraSDKRewardedVideoListener(adapter.get());

    adapter->destroy();
    reports.clear();
    adapter->onReward("u", info);
    EXPECT_TRUE(reports.empty()) << "a destroyed adapter drops late reports";
    adapter.reset();
    EXPECT_EQ(ads().GetKelvraSDKRewardedVideoListener(), nullptr) << "no slot keeps a gone adapter";
    EXPECT_EQ(ads().GetKelvraSDKBannerAdListener(), nullptr);
}

TEST_F(ZulAdAdapterTest, ReadinessLoadsAndShowsGoToTheFacade) {
    // With no video at hand, a load request reports nothing, not even a failure. With one at hand,
    // it reports success at once, inside the call.
    native->reply("HasReward", false);
    adapter->loadRewarded();
    EXPECT_TRUE(reports.empty()) << "the SDK loads by itself";
    native->reply("HasReward", true);
    adapter->loadRewarded();
    EXPECT_EQ(reports, std::vector<std::string>{"rewarded LoadSucceeded"});

    EXPECT_TRUE(adapter->isAppOpenReady());
    adapter->showRewarded();
    EXPECT_EQ(native->callsOf("ShowReward").size(), 1u);
    EXPECT_FALSE(adapter->isAppOpenReady()) << "no app-open ad right after a full-screen ad";
    // The app-open timeout counts as the end of a full-screen ad, so app-open ads may be shown
    // again.
    adapter->onAppOpenAdTimeout("u");
    EXPECT_TRUE(adapter->isAppOpenReady());

    // Off the device every call is refused: nothing is ready and a show fails at once.
    KelvraSDKNativeStandIn::uninstall();
    // The last reply for HasReward was true, so the refusals below come from the missing native
    // side and not from an earlier answer.
    reports.clear();
    EXPECT_FALSE(adapter->isRewardedReady());
    EXPECT_FALSE(adapter->isInterstitialReady());
    adapter->showInterstitial();
    EXPECT_EQ(reports, std::vector<std::string>{"interstitial ShowFailed"});
}

}  // namespace
}  // namespace Quorin
