#pragma once

#include <functional>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Quorin {

// The ad manager: one component on its own object that survives scene loads. For now its
// start-up entry and the rewarded requests the ad helper makes; the ad networks, formats and
// adapters come with the ad subsystem. Until then no real ad is ever ready: only the developer
// switch skipAllAds (InitScript) makes rewarded videos succeed.
class AdManager : public engine::Component {
public:
    // On first use creates the object, marks it persistent and adds the manager; later uses return
    // the same manager. Never fails.
    static AdManager* instance();

    // Schedules the ad set-up 0.1 s of game time later (on the start-up object's routines) and
    // returns at once.
    void startupInit();

    // True with skipAllAds; otherwise whether the rewarded adapter has an ad (none yet).
    bool isRewardedAdReady() const;
    // With skipAllAds: AdActionEvent (Show, Rewarded), then one frame later callback(true) and
    // (Hide, Rewarded), without showing an ad. Without an ad ready nothing happens at all.
    void showRewardedVideo(std::function<void(bool)> callback);
    // The same for interstitials: ready only with skipAllAds, which reports the ad over one frame
    // later without showing one; a load request does nothing until the ad networks exist.
    bool isInterstitialAdReady() const { return skipAllAds(); }
    void showInterstitialAd(std::function<void()> callback);
    void loadInterstitialAd() {}

private:
    // The ad set-up; the ad subsystem fills it.
    void setupAds() {}
    static bool skipAllAds();
    static engine::Routine rewardedAdCallbackAsync(std::function<void(bool)> callback, bool isSuccess);
    static engine::Routine interstitialAdCallbackAsync(std::function<void()> callback);

    static inline engine::Handle<AdManager> instance_;
};

}  // namespace Quorin
