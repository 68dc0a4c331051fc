#pragma once

#include "KelvraSDK/base/KelvraSDKPlatform.h"

namespace KelvraSDKNS {

// The one platform object, made on first use and kept to the end of the process.
class KelvraSDKPlatformHolder {
public:
    static KelvraSDKPlatform& platform();

private:
    static KelvraSDKPlatform* createPlatform();
};

}  // namespace KelvraSDKNS
