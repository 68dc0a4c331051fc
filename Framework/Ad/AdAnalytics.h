#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Quorin {

// The analytics events of ads and purchases. No analytics service is connected: every event is
// built and dropped here, so callers never wait on or fail through analytics.
class AdAnalytics {
public:
    static void logEventRequestWatchRewardedAd(const std::string& itemId);
    static void logEventWatchRewardedAdSuccess(const std::string& itemId);
    static void logEventShowAd(const std::string& /*service*/, const std::string& /*format*/) {}
    static void logEventLoadAdFailed(const std::string& /*service*/, const std::string& /*format*/,
                                     const std::string& /*error*/) {}
    static void logEventBeginCheckout(const std::string& /*pid*/) {}
    static void logEventResourceFlowTypeSink(const std::string& /*currency*/, std::int32_t /*amount*/,
                                             const std::string& /*itemType*/, const std::string& /*itemId*/) {}
    static void logEventResourceFlowTypeSource(const std::string& /*currency*/, std::int32_t /*amount*/,
                                               const std::string& /*itemType*/, const std::string& /*itemId*/) {}
    static void setUserProperty(const std::string& /*name*/, const std::string& /*property*/) {}

    static constexpr const char* kEventRequestWatchRewardedAd = "request_watch_rewarded_ad";
    static constexpr const char* kEventWatchRewardedAdSuccess = "watch_rewarded_ad_success";
    static constexpr const char* kParameterItemId = "item_id";

private:
    static void logEventWithParameter(const std::string& eventName, const std::map<std::string, std::string>& parameters);
};

}  // namespace Quorin
