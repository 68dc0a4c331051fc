/*
 * Puts the item id of the two rewarded-ad events into a one-entry parameter map and hands it to a
 * common method whose empty body drops it.
 */
#include "Framework/Ad/AdAnalytics.h"

namespace Quorin {

void AdAnalytics::logEventRequestWatchRewardedAd(const std::string& itemId) {
    logEventWithParameter(kEventRequestWatchRewardedAd, {{kParameterItemId, itemId}});
}

void AdAnalytics::logEventWatchRewardedAdSuccess(const std::string& itemId) {
    logEventWithParameter(kEventWatchRewardedAdSuccess, {{kParameterItemId, itemId}});
}

void AdAnalytics::logEventWithParameter(const std::string& /*eventName*/,
                                        const std::map<std::string, std::string>& /*parameters*/) {}

}  // namespace Quorin
