/*
 * Turns a login type into the text of its enumerator; a value outside the enumeration falls past
 * the switch and reads as DEVICE.
 */
#include "KelvraSDK/base/KelvraSDKPlatform.h"

namespace KelvraSDKNS {

const char* loginTypeName(LoginType type) {
    switch (type) {
        case LoginType::DEVICE: return "DEVICE";
        case LoginType::FACEBOOK: return "FACEBOOK";
        case LoginType::GOOGLE_PLAY: return "GOOGLE_PLAY";
        case LoginType::GAME_CENTER: return "GAME_CENTER";
    }
    return "DEVICE";
}

}  // namespace KelvraSDKNS
