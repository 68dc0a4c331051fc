#pragma once

#include <functional>
#include <string>

#include "KelvraSDK/base/KelvraSDKPlatform.h"
#include "KelvraSDK/bean/KelvraSDKDefaults.h"
#include "KelvraSDK/bridge/KelvraSDKAdListeners.h"

namespace KelvraSDKNS {

// What the game's ad adapter uses of the ads facade.
class KelvraSDKAdsApi {
public:
    virtual ~KelvraSDKAdsApi() = default;
    virtual void SetKelvraSDKRewardedVideoListener(KelvraSDKRewardedVideoListener* listener) = 0;
    virtual void SetKelvraSDKInterstitialAdListener(KelvraSDKInterstitialAdListener* listener) = 0;
    virtual void SetKelvraSDKBannerAdListener(KelvraSDKBannerAdListener* listener) = 0;
    virtual bool HasReward() = 0;
    virtual void ShowReward(const std::string& adEntry) = 0;
    virtual bool HasInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& adEntry) = 0;
    virtual void ShowOrReShowBanner(BannerPosition pos) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual TextMap GetLoadingStatusSummary() = 0;
};

// The one object through which the game asks for ads. It forwards each request to the platform
// unchanged (nothing waits for the SDK's initialization; platform errors, which off the device are
// every call, reach the caller as engine::NativeCallError) and holds one listener slot per ad
// format, which the callback receiver reads on the main thread. Slots start empty, change only
// through their setters (null empties one) and are never cleared otherwise.
class KelvraSDKAds final : public KelvraSDKAdsApi {
public:
    using AdvertisingActiveListener = std::function<void(const std::string&)>;

    explicit KelvraSDKAds(KelvraSDKPlatform* platform) : platform_(platform) {}

    void SetKelvraSDKRewardedVideoListener(KelvraSDKRewardedVideoListener* listener) override {
        rewardedVideoListener_ = listener;
    }
    void SetKelvraSDKInterstitialAdListener(KelvraSDKInterstitialAdListener* listener) override {
        interstitialAdListener_ = listener;
    }
    void SetKelvraSDKBannerAdListener(KelvraSDKBannerAdListener* listener) override { bannerAdListener_ = listener; }
    void SetKelvraSDKAppOpenAdListener(KelvraSDKAppOpenAdListener* listener) { appOpenAdListener_ = listener; }
    // Also asks the native side, every time, to start reporting web-ad events.
    void SetkelvraSDKWebAdListener(KelvraSDKWebAdListener* listener);
    void SetAdvertisingActiveListenter(AdvertisingActiveListener listener) {
        advertisingActiveListener_ = std::move(listener);
    }

    KelvraSDKRewardedVideoListener* GetKelvraSDKRewardedVideoListener() const { return rewardedVideoListener_; }
    KelvraSDKInterstitialAdListener* GetKelvraSDKInterstitialAdListener() const { return interstitialAdListener_; }
    KelvraSDKBannerAdListener* GetKelvraSDKBannerAdListener() const { return bannerAdListener_; }
    KelvraSDKAppOpenAdListener* GetKelvraSDKAppOpenAdListener() const { return appOpenAdListener_; }
    KelvraSDKWebAdListener* getKelvraSDKWebAdListener() const { return webAdListener_; }
    const AdvertisingActiveListener& GetAdvertisingActiveListener() const { return advertisingActiveListener_; }

    // Readiness with the default ad entry.
    bool HasReward() override { return HasReward(kDefaultText); }
    bool HasReward(const std::string& adEntry) { return platform_->HasReward(adEntry); }
    void ShowReward(const std::string& adEntry) override { platform_->ShowReward(adEntry); }
    bool HasInterstitial() override { return HasInterstitial(kDefaultText); }
    bool HasInterstitial(const std::string& adEntry) { return platform_->HasInterstitial(adEntry); }
    void ShowInterstitial(const std::string& adEntry) override { platform_->ShowInterstitial(adEntry); }
    void ShowOrReShowBanner(BannerPosition pos) override { platform_->ShowOrReShowBanner(pos); }
    void HideBanner() override { platform_->HideBanner(); }
    void RemoveBanner() override { platform_->RemoveBanner(); }
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
        platform_->SetBannerBackgroundColor(red, green, blue, alpha);
    }
    // Nothing without a platform object.
    void ShowAppOpenWithTimeout(float timeoutSeconds) {
        if (platform_) platform_->ShowAppOpenWithTimeout(timeoutSeconds);
    }
    bool IsWebAdReady() { return platform_->IsWebAdReady(); }
    void ShowUrl() { platform_->ShowUrl(); }
    TextMap GetLoadingStatusSummary() override { return platform_->GetLoadingStatusSummary(); }

private:
    KelvraSDKPlatform* const platform_;
    AdvertisingActiveListener advertisingActiveListener_;
    KelvraSDKWebAdListener* webAdListener_ = nullptr;
    KelvraSDKAppOpenAdListener* appOpenAdListener_ = nullptr;
    KelvraSDKBannerAdListener* bannerAdListener_ = nullptr;
    KelvraSDKInterstitialAdListener* interstitialAdListener_ = nullptr;
    KelvraSDKRewardedVideoListener* rewardedVideoListener_ = nullptr;
};

// The one ads facade, made on first use over the one platform object.
class KelvraSDKAdsHolder {
public:
    static KelvraSDKAds& ads();
};

}  // namespace KelvraSDKNS
