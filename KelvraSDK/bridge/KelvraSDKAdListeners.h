/*
 * Defines one abstract listener per ad format, through which events of the native SDK reach the
 * game. The callback receiver picks a handler by message name, takes the format's listener from
 * its slot in KelvraSDKAds and calls one method on it. The references passed in belong to the
 * handler or the delivery and may end with the call, so a listener copies what it wants to keep.
 * The event methods are pure, so a new event needs a method here, an implementation in each
 * listener and an entry in the receiver's table.
 */
#pragma once

#include <cstdint>
#include <string>

#include "KelvraSDK/bean/SimpleAdCallbackInfo.h"

namespace KelvraSDKNS {

// The ad listeners the callback receiver calls, on the main thread, within the delivery of the
// native side's message. A listener stays registered until another replaces it, so it must
// outlive its registration or be replaced (by null) before it goes.

class KelvraSDKAppOpenAdListener {
public:
    virtual ~KelvraSDKAppOpenAdListener() = default;
    // Only the unit id is passed on, although the receiver reads the same record as for the events
    // with detail.
    virtual void onAppOpenAdTimeout(const std::string& unitId) = 0;
    virtual void onAppOpenAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    // The code is a number here. A failure to play an app-open ad has no method, as the receiver
    // only logs that message.
    virtual void onAppOpenAdLoadFailed(const std::string& unitId, std::int32_t errorCode, const std::string& errorMsg) = 0;
};

class KelvraSDKBannerAdListener {
public:
    virtual ~KelvraSDKBannerAdListener() = default;
    virtual void onAdImpress(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoadFailed(const std::string& unitId, std::int32_t errorCode, const std::string& errorMsg) = 0;
};

class KelvraSDKInterstitialAdListener {
public:
    virtual ~KelvraSDKInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                            const std::string& errorMsg) = 0;
    virtual void onInterstitialAdPlayFail(const std::string& unitId, std::int32_t errorCode,
                                          const std::string& errorMsg) = 0;
};

class KelvraSDKRewardedVideoListener {
public:
    virtual ~KelvraSDKRewardedVideoListener() = default;
    virtual void onRewardedVideoAdPlayStart(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    // The code is a text here.
    virtual void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code,
                                           const std::string& message) = 0;
    virtual void onRewardedVideoAdPlayClosed(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdPlayClicked(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                             const std::string& errorMsg) = 0;
    // Comes from a message of its own, so neither the start nor the close event implies a reward.
    virtual void onReward(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
};

// Web-ad events name no ad unit and have no record. Where a method takes a text, it is the
// message's text as it came, which may be empty.
class KelvraSDKWebAdListener {
public:
    virtual ~KelvraSDKWebAdListener() = default;
    virtual void onWebAdLoaded() = 0;
    virtual void onWebAdLoadFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdClose() = 0;
    virtual void onWebAdPlayStart() = 0;
    virtual void onWebAdPlayFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdReward(const std::string& msg) = 0;
};

}  // namespace KelvraSDKNS
