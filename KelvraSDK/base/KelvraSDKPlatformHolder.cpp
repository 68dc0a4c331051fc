#include "KelvraSDK/base/KelvraSDKPlatformHolder.h"

#include "KelvraSDK/base/KelvraSDKAndroid.h"

namespace KelvraSDKNS {

KelvraSDKPlatform& KelvraSDKPlatformHolder::platform() {
    // Never destroyed: facades may still call it during static destruction.
    static KelvraSDKPlatform* made = createPlatform();
    return *made;
}

KelvraSDKPlatform* KelvraSDKPlatformHolder::createPlatform() { return new KelvraSDKAndroid(KelvraSDKAndroid::kSdkClassName); }

}  // namespace KelvraSDKNS
