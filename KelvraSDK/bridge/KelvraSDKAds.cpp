/*
 * Stores the web-ad listener before asking the platform for its events, and makes the ads facade
 * once, never freeing it.
 */
#include "KelvraSDK/bridge/KelvraSDKAds.h"

#include "KelvraSDK/base/KelvraSDKPlatformHolder.h"

namespace KelvraSDKNS {

void KelvraSDKAds::SetkelvraSDKWebAdListener(KelvraSDKWebAdListener* listener) {
    webAdListener_ = listener;
    platform_->SetWebAdListener();
}

KelvraSDKAds& KelvraSDKAdsHolder::ads() {
    static auto* made = new KelvraSDKAds(&KelvraSDKPlatformHolder::platform());
    return *made;
}

}  // namespace KelvraSDKNS
