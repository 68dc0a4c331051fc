#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Ad/AdAdapter.h"
#include "Framework/Ad/AdFormat.h"

namespace Quorin {

// The one ad mediation component: one adapter per format (interstitial, rewarded, banner,
// app-open), each on the network named by the current decimal digit of the format's priority
// (lowest digit first). A load failure moves the format to the next digit, when there is one.
// Every adapter report reaches the caller one frame later, from a routine on the manager, never
// inside the network's report. While a full-screen ad shows, the ad is recorded as the reason the
// app leaves the foreground (IngamePausingTracker); AdActionEvent announces Show when a rewarded
// or interstitial show starts and Hide once after a full-screen ad's callback has run (a rewarded
// Hide says whether the reward was paid). An ad still silent a few real seconds after the app
// came back to the foreground ends as closed.
//
// Start-up, from startupInit: the interstitial and rewarded adapters about 0.2 s later, the first
// rewarded load about 5.2 s later, the first interstitial load about 10.2 s later. Banner and
// app-open adapters are set up only by their own load-failure fallback, so they stay absent.
//
// The developer switch skipAllAds (InitScript) makes rewarded and interstitial ads ready; a show
// then shows nothing and is handled as a reward, or as a close.
//
// Screens never call it: the ad helper is the gate in front of it. Main thread only.
class AdManager : public engine::Component {
public:
    static constexpr std::int32_t DEFAULT_BANNER_PRIORITY = 5;
    static constexpr std::int32_t DEFAULT_INTERSTITIAL_PRIORITY = 5;
    static constexpr std::int32_t DEFAULT_REWARDED_PRIORITY = 5;
    static constexpr std::int32_t DEFAULT_APP_OPEN_PRIORITY = 5;
    // Waits in seconds.
    static constexpr float kStartupDelay = 0.1f;
    static constexpr float kRewardedLoadDelay = 5;
    static constexpr float kInterstitialLoadDelay = 10;
    static constexpr float kRewardCheckDelay = 0.2f;  // real time: game time is frozen meanwhile
    static constexpr float kPausingResetAfterClose = 0.5f;
    static constexpr float kDefaultAppOpenTimeout = 2;
    // Real seconds a full-screen ad may stay silent once the app is back in the foreground; then
    // it ends as closed (a rewarded one without its reward).
    static constexpr float kReportAfterResumeTimeout = 3;

    // Makes the adapter of a network that has one (Zul); unbound, a ZulAdAdapter. Tests bind
    // their own network here.
    using AdapterFactory = std::function<std::shared_ptr<AdAdapter>(AdNetwork)>;
    static inline AdapterFactory adapterFactory;

    // On first use creates the object, marks it persistent and adds the manager; later uses return
    // the same one. Never fails.
    static AdManager* instance();

    // Schedules the delayed initialization 0.1 s of game time later; a second call (or a second
    // schedule) initializes once.
    void startupInit();

    static bool isRewardedAdReady();
    static void loadRewarded();
    // Ready: shows the video; `callback` later gets true (reward earned) or false (failed, or
    // closed without a reward). Not ready: nothing happens, the callback is never called. With an
    // option: no ad, the option's event is handled as if reported.
    static void showRewardedVideo(std::function<void(bool)> callback, std::optional<AdShowOption> option = {});

    static bool isInterstitialAdReady();
    // Only while no interstitial load is pending.
    static void loadInterstitialAd();
    // Ready: shows the ad; `finishCallback` runs when it is over. Not ready: runs it at once.
    static void showInterstitialAd(std::function<void()> finishCallback, std::optional<AdShowOption> option = {});

    static bool isBannerAdLoaded();
    static void loadAndShowBannerAd(std::function<void()> onShow);
    static void displayBanner();
    static void hideBanner();

    static bool isAppOpenAdReady();
    // Ready: shows it with that timeout and runs `finishCallback` when it is over; not ready: at
    // once. No Show event is raised for app-open ads.
    static void showAppOpenAd(float timeout, std::function<void()> finishCallback);
    static void showAppOpenAd(std::function<void()> finishCallback) {
        showAppOpenAd(kDefaultAppOpenTimeout, std::move(finishCallback));
    }

    // Game time (seconds) of the last interstitial show; 0 before the first.
    static float lastTimeShowInterstitial() { return lastTimeShowInterstitial_; }

    // Per format: its adapter (shared when two formats use one network), the adapter's network
    // name, the priority (0 until the delayed initialization) and the divisor that selects the
    // current digit: (priority / divisor) mod 10.
    std::shared_ptr<AdAdapter> interstitialAdapter, rewardedAdapter, bannerAdapter, appOpenAdapter;
    std::string interstitialNetworkName, rewardedNetworkName, bannerNetworkName, appOpenNetworkName;
    std::int32_t interstitialPriority = 0, rewardedPriority = 0, bannerPriority = 0, appOpenPriority = 0;
    std::int32_t interstitialDivisor = 1, rewardedDivisor = 1, bannerDivisor = 1, appOpenDivisor = 1;

    bool initStarted = false;
    bool interstitialLoading = false;  // requested and not yet loaded
    bool bannerLoading = false, bannerLoaded = false;
    bool rewardGiven = false;
    std::function<void(bool)> rewardedCallback;
    std::function<void()> interstitialFinishCallback, appOpenFinishCallback, bannerShowCallback;

protected:
    void onApplicationPause(bool paused) override;

private:
    struct Slot {
        std::shared_ptr<AdAdapter>& adapter;
        std::string& networkName;
        std::int32_t& priority;
        std::int32_t& divisor;
    };
    Slot slot(AdFormat format);

    void startDelayedInit();
    void setUpAdapter(AdFormat format);
    std::shared_ptr<AdAdapter> createAdapter(std::int32_t digit) const;
    void destroyAdapter(const std::shared_ptr<AdAdapter>& adapter);
    AdEventCallback handlerFor(AdFormat format);

    void onInterstitialAdEvent(AdEvent event, const std::string& text);
    void onRewardedAdEvent(AdEvent event, const std::string& text);
    void onBannerAdEvent(AdEvent event, const std::string& text);
    void onAppOpenAdEvent(AdEvent event, const std::string& text);

    static bool skipAllAds();

    static engine::Routine initAdDelayed(AdManager* self);
    static engine::Routine loadRewardedAdDelayed(AdManager* self);
    static engine::Routine loadInterstitialDelayed(AdManager* self);
    // The load-failure fallback of one format.
    static engine::Routine onAdLoadFailed(AdManager* self, AdFormat format, std::string error);
    static engine::Routine onBannerAdShowSucceeded(AdManager* self);
    static engine::Routine rewardedAdCallbackAsync(AdManager* self, bool isSuccess);
    void endRewarded(bool isSuccess);
    void endInterstitial();
    static engine::Routine endSilentAd(AdManager* self, std::uint64_t show);
    static engine::Routine checkIsGivenReward(AdManager* self);
    static engine::Routine interstitialAdFinishCallbackAsync(AdManager* self);
    static engine::Routine appOpenAdFinishCallbackAsync(AdManager* self);
    static engine::Routine coroutineResetPausingSource(float delay);

    static inline engine::Handle<AdManager> instance_;
    static inline float lastTimeShowInterstitial_ = 0;
    std::uint64_t showCount_ = 0;  // full-screen shows started
};

}  // namespace Quorin
