#pragma once

#include <functional>
#include <string>

#include "Framework/Ad/AdFormat.h"

namespace Quorin {

// How an adapter reports to the ad manager: the event and its text (see AdEvent).
using AdEventCallback = std::function<void(AdEvent, const std::string&)>;

// Connects the ad manager to one ad network. The base keeps one event callback per format and
// does nothing else: every request is ignored and nothing is ready. One adapter object may serve
// several formats at once. Main thread only.
class AdAdapter {
public:
    virtual ~AdAdapter() = default;

    virtual void initInterstitial(AdEventCallback callback) { interstitialCallback = std::move(callback); }
    virtual bool isRewardedReady() { return false; }
    // Forgets every callback: reports that still reach the adapter are dropped.
    virtual void destroy();
    virtual void loadAndShowBanner() {}
    virtual void initAppOpen(AdEventCallback callback) { appOpenCallback = std::move(callback); }
    virtual void loadAppOpen() {}
    virtual bool isInterstitialReady() { return false; }
    virtual void showAppOpen(float /*timeout*/) {}
    virtual void hideBanner() {}
    virtual void loadRewarded() {}
    virtual void showAppOpen() {}
    virtual void initBanner(AdEventCallback callback) { bannerCallback = std::move(callback); }
    virtual void showRewarded() {}
    virtual void displayBanner() {}
    virtual void initRewarded(AdEventCallback callback) { rewardedCallback = std::move(callback); }
    virtual bool isAppOpenReady() { return false; }
    virtual void loadInterstitial() {}
    virtual void showInterstitial() {}

    AdEventCallback interstitialCallback;
    AdEventCallback rewardedCallback;
    AdEventCallback bannerCallback;
    AdEventCallback appOpenCallback;

protected:
    // Calls the callback when it is set.
    static void report(const AdEventCallback& callback, AdEvent event, const std::string& text = {}) {
        if (callback) callback(event, text);
    }
};

}  // namespace Quorin
