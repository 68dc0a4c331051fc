#pragma once

#include <cstdint>
#include <string>

#include "Engine/Routine.h"
#include "Framework/Ad/AdAdapter.h"
#include "KelvraSDK/bridge/KelvraSDKAdListeners.h"
#include "KelvraSDK/bridge/KelvraSDKAds.h"

namespace Quorin {

// The adapter of the Zul network: the publisher SDK's ads facade. Requests go to the facade (the
// native SDK loads rewarded videos and interstitials by itself); the facade's listener reports
// become AdEvents for the ad manager. It puts itself into the facade's four listener slots at its
// first init and takes itself out when it goes (the slots hold plain pointers).
//
// Off the device the platform refuses every call: a refused readiness check reads not ready, a
// refused show reports ShowFailed, so the ad manager ends the ad as failed.
class ZulAdAdapter : public AdAdapter,
                     public KelvraSDKNS::KelvraSDKInterstitialAdListener,
                     public KelvraSDKNS::KelvraSDKRewardedVideoListener,
                     public KelvraSDKNS::KelvraSDKBannerAdListener,
                     public KelvraSDKNS::KelvraSDKAppOpenAdListener {
public:
    static constexpr float kClearAdShowingDelay = 0.5f;  // real seconds after an app-open close

    ~ZulAdAdapter() override;

    void initInterstitial(AdEventCallback callback) override;
    void initRewarded(AdEventCallback callback) override;
    void initBanner(AdEventCallback callback) override;
    void initAppOpen(AdEventCallback callback) override;
    bool isRewardedReady() override;
    bool isInterstitialReady() override;
    bool isAppOpenReady() override { return !isAdShowing; }
    void loadRewarded() override;
    void loadInterstitial() override {}
    void loadAndShowBanner() override;
    void displayBanner() override;
    void hideBanner() override;
    void showRewarded() override;
    void showInterstitial() override;
    void showAppOpen(float timeout) override;
    void showAppOpen() override { isAdShowing = true; }

    // A full-screen ad was asked to show and no app-open ad has closed since (all adapters).
    static inline bool isAdShowing = false;
    bool listenersRegistered = false;

    void onInterstitialAdShow(const std::string&, const KelvraSDKNS::CallbackInfo&) override {}
    void onInterstitialAdClose(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onInterstitialAdClick(const std::string&, const KelvraSDKNS::CallbackInfo&) override {}
    void onInterstitialAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onInterstitialAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) override;
    void onInterstitialAdPlayFail(const std::string&, std::int32_t, const std::string& errorMsg) override;

    void onRewardedVideoAdPlayStart(const std::string&, const KelvraSDKNS::CallbackInfo&) override {}
    void onRewardedVideoAdPlayFail(const std::string&, const std::string& code, const std::string& message) override;
    void onRewardedVideoAdPlayClosed(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onRewardedVideoAdPlayClicked(const std::string&, const KelvraSDKNS::CallbackInfo&) override {}
    void onRewardedVideoAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onRewardedVideoAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) override;
    void onReward(const std::string&, const KelvraSDKNS::CallbackInfo&) override;

    void onAdImpress(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onAdClick(const std::string&, const KelvraSDKNS::CallbackInfo&) override {}
    void onAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) override;

    void onAppOpenAdTimeout(const std::string&) override;
    void onAppOpenAdShow(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onAppOpenAdClose(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onAppOpenAdClick(const std::string&, const KelvraSDKNS::CallbackInfo&) override {}
    void onAppOpenAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) override;
    void onAppOpenAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) override;

private:
    void registerOnce();
    static engine::Routine coroutineClearIsAdShowing();
};

}  // namespace Quorin
