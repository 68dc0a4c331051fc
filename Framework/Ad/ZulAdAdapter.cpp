/*
 * Connects the ad formats to the native SDK: calls go out through guarded, and the SDK's listener
 * reports come back as AdEvent values for the callback of their format. A format's init comes
 * before its other calls, since it stores the callback and sees that this object is registered as
 * listener. A show that the platform refuses is reported as ShowFailed at once; other outcomes
 * arrive through the listener methods. A refused call ends in a logged warning, not in an
 * exception for the caller.
 */
#include "Framework/Ad/ZulAdAdapter.h"

#include "Engine/Log.h"
#include "Engine/NativeBridge.h"
#include "Framework/Ad/AdManager.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "ZulAdAdapter";

KelvraSDKNS::KelvraSDKAds& ads() { return KelvraSDKNS::KelvraSDKAdsHolder::ads(); }

// A platform call that the platform refused; false when it was.
template <typename F>
bool guarded(const char* what, F&& call) {
    // Only NativeCallError is turned into false; other exceptions pass through.
    try {
        call();
        return true;
    } catch (const engine::NativeCallError& e) {
        engine::Log::warning(kLogTopic, std::string(what) + " refused: " + e.what());
        return false;
    }
}

}  // namespace

ZulAdAdapter::~ZulAdAdapter() {
    if (!listenersRegistered) return;
    KelvraSDKNS::KelvraSDKAds& facade = ads();
    // Each slot is emptied only while it still names this adapter: a later adapter may have taken
    // it over, and clearing it then would cut off that one's reports. Left in place, the pointer
    // would outlive the object.
    if (facade.GetKelvraSDKAppOpenAdListener() == this) facade.SetKelvraSDKAppOpenAdListener(nullptr);
    if (facade.GetKelvraSDKRewardedVideoListener() == this) facade.SetKelvraSDKRewardedVideoListener(nullptr);
    if (facade.GetKelvraSDKInterstitialAdListener() == this) facade.SetKelvraSDKInterstitialAdListener(nullptr);
    if (facade.GetKelvraSDKBannerAdListener() == this) facade.SetKelvraSDKBannerAdListener(nullptr);
}

// Takes all four listener slots at the first init, whichever format it is for. One adapter can
// serve several formats, so later inits only add their callback.
void ZulAdAdapter::registerOnce() {
    if (listenersRegistered) return;
    listenersRegistered = true;
    KelvraSDKNS::KelvraSDKAds& facade = ads();
    facade.SetKelvraSDKAppOpenAdListener(this);
    facade.SetKelvraSDKRewardedVideoListener(this);
    facade.SetKelvraSDKInterstitialAdListener(this);
    facade.SetKelvraSDKBannerAdListener(this);
}

void ZulAdAdapter::initInterstitial(AdEventCallback callback) {
    // Stored before registering, so a report that arrives during registration finds its callback.
    interstitialCallback = std::move(callback);
    registerOnce();
}

void ZulAdAdapter::initRewarded(AdEventCallback callback) {
    rewardedCallback = std::move(callback);
    registerOnce();
}

void ZulAdAdapter::initBanner(AdEventCallback callback) {
    bannerCallback = std::move(callback);
    registerOnce();
}

void ZulAdAdapter::initAppOpen(AdEventCallback callback) {
    appOpenCallback = std::move(callback);
    registerOnce();
}

bool ZulAdAdapter::isRewardedReady() {
    // Stays false when the platform refuses the question, so a refusal reads as not ready.
    bool ready = false;
    guarded("rewarded readiness", [&] { ready = ads().HasReward(); });
    return ready;
}

bool ZulAdAdapter::isInterstitialReady() {
    bool ready = false;
    guarded("interstitial readiness", [&] { ready = ads().HasInterstitial(); });
    return ready;
}

// With no video ready nothing is reported here; the answer is left to onRewardedVideoAdLoaded or
// onRewardedVideoAdLoadFailed.
void ZulAdAdapter::loadRewarded() {
    // The native SDK loads by itself; a video already there counts as loaded.
    if (isRewardedReady() && rewardedCallback) rewardedCallback(AdEvent::LoadSucceeded, {});
}

void ZulAdAdapter::loadAndShowBanner() {
    guarded("banner", [] { ads().ShowOrReShowBanner(KelvraSDKNS::BannerPosition::BOTTOM); });
}

// Showing and showing again are one SDK call, so a hidden banner returns by the path that first
// showed it.
void ZulAdAdapter::displayBanner() { loadAndShowBanner(); }

void ZulAdAdapter::hideBanner() {
    guarded("banner hide", [] { ads().HideBanner(); });
}

void ZulAdAdapter::showRewarded() {
    // Set before the call, so the flag already holds if a report arrives while the call runs.
    isAdShowing = true;
    // After a refusal no listener report can be counted on, so the failure is reported here;
    // otherwise the caller could be left waiting for an end.
    if (!guarded("rewarded show", [] { ads().ShowReward(KelvraSDKNS::kDefaultText); }))
        report(rewardedCallback, AdEvent::ShowFailed);
}

void ZulAdAdapter::showInterstitial() {
    isAdShowing = true;
    if (!guarded("interstitial show", [] { ads().ShowInterstitial(KelvraSDKNS::kDefaultText); }))
        report(interstitialCallback, AdEvent::ShowFailed);
}

void ZulAdAdapter::showAppOpen(float timeout) {
    isAdShowing = true;
    if (!guarded("app-open show", [timeout] { ads().ShowAppOpenWithTimeout(timeout); }))
        report(appOpenCallback, AdEvent::ShowFailed);
}

void ZulAdAdapter::onInterstitialAdClose(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(interstitialCallback, AdEvent::Closed);
}
void ZulAdAdapter::onInterstitialAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(interstitialCallback, AdEvent::LoadSucceeded);
}
// The numeric code is dropped; only the message travels with the event.
void ZulAdAdapter::onInterstitialAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) {
    report(interstitialCallback, AdEvent::LoadFailed, errorMsg);
}
void ZulAdAdapter::onInterstitialAdPlayFail(const std::string&, std::int32_t, const std::string& errorMsg) {
    report(interstitialCallback, AdEvent::ShowFailed, errorMsg);
}

void ZulAdAdapter::onRewardedVideoAdPlayFail(const std::string&, const std::string& /*code*/,
                                             const std::string& message) {
    report(rewardedCallback, AdEvent::ShowFailed, message);
}
void ZulAdAdapter::onRewardedVideoAdPlayClosed(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(rewardedCallback, AdEvent::Closed);
}
void ZulAdAdapter::onRewardedVideoAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(rewardedCallback, AdEvent::LoadSucceeded);
}
void ZulAdAdapter::onRewardedVideoAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) {
    report(rewardedCallback, AdEvent::LoadFailed, errorMsg);
}
// The reward and the close are separate events; neither is held back for the other here.
void ZulAdAdapter::onReward(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(rewardedCallback, AdEvent::Rewarded);
}

// The listener methods without a format in their name belong to the banner.
void ZulAdAdapter::onAdImpress(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(bannerCallback, AdEvent::ShowSucceeded);
}
void ZulAdAdapter::onAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(bannerCallback, AdEvent::LoadSucceeded);
}
void ZulAdAdapter::onAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) {
    report(bannerCallback, AdEvent::LoadFailed, errorMsg);
}

void ZulAdAdapter::onAppOpenAdTimeout(const std::string&) {
    isAdShowing = false;
    report(appOpenCallback, AdEvent::ShowFailed);
    isAdShowing = false;
}
void ZulAdAdapter::onAppOpenAdShow(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(appOpenCallback, AdEvent::ShowSucceeded);
}
void ZulAdAdapter::onAppOpenAdClose(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(appOpenCallback, AdEvent::Closed);
    // The routine runs on the persistent manager and clears the flag some time after the close was
    // reported.
    if (AdManager* manager = AdManager::instance()) manager->startRoutine(coroutineClearIsAdShowing());
}
void ZulAdAdapter::onAppOpenAdLoaded(const std::string&, const KelvraSDKNS::CallbackInfo&) {
    report(appOpenCallback, AdEvent::LoadSucceeded);
}
void ZulAdAdapter::onAppOpenAdLoadFailed(const std::string&, std::int32_t, const std::string& errorMsg) {
    report(appOpenCallback, AdEvent::LoadFailed, errorMsg);
}

engine::Routine ZulAdAdapter::coroutineClearIsAdShowing() {
    // Real time, so a frozen game clock cannot hold the flag up.
    co_await engine::wait::realSeconds(kClearAdShowingDelay);
    isAdShowing = false;
}

}  // namespace Quorin
