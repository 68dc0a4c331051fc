#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "KelvraSDK/bean/KelvraSDKDefaults.h"

namespace KelvraSDKNS {

// The app and device facts the native side reports on request. A value it does not report stays
// at its default: the default text, and -1 for the two network flags.
struct StaticInfo {
    std::string gameName = kDefaultText;
    std::string pn = kDefaultText;
    std::string appVersion = kDefaultText;
    std::string deviceid = kDefaultText;
    std::string platform = kDefaultText;
    std::string idfa = kDefaultText;
    std::string uid = kDefaultText;
    std::string sessionId = kDefaultText;
    std::string idfv = kDefaultText;
    std::string android_id = kDefaultText;
    std::string band = kDefaultText;
    std::string model = kDefaultText;
    std::string deviceName = kDefaultText;
    std::string systemVersion = kDefaultText;
    std::string network = kDefaultText;
    std::int32_t isVpn = -1;
    std::int32_t isProxy = -1;

    // None for an empty text or one the reader rejects (the reason in `error` when given).
    static std::optional<StaticInfo> fromJson(std::string_view text, std::string* error = nullptr);
    std::string toJson() const;

    template <class V>
    void fields(V& v) {
        v("gameName", gameName);
        v("pn", pn);
        v("appVersion", appVersion);
        v("deviceid", deviceid);
        v("platform", platform);
        v("idfa", idfa);
        v("uid", uid);
        v("sessionId", sessionId);
        v("idfv", idfv);
        v("android_id", android_id);
        v("band", band);
        v("model", model);
        v("deviceName", deviceName);
        v("systemVersion", systemVersion);
        v("network", network);
        v("isVpn", isVpn);
        v("isProxy", isProxy);
    }
};

}  // namespace KelvraSDKNS
