#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace KelvraSDKNS {

// The detail of one ad event. Its values are read only through the getters; nothing in the game
// reads them.
class CallbackInfo {
public:
    double GetRevenue() const { return revenue_; }
    const std::string& GetNetworkFirmId() const { return networkFirmId_; }
    const std::string& GetNetworkPlacement() const { return networkPlacement_; }
    const std::string& GetAdSourceId() const { return adSourceId_; }
    // A new, empty map on every call.
    std::map<std::string, std::string> GetAdditionInfo() const { return {}; }

    template <class V>
    void fields(V& v) {
        v("revenue", revenue_);
        v("networkFirmId", networkFirmId_);
        v("networkPlacement", networkPlacement_);
        v("adSourceId", adSourceId_);
    }

private:
    double revenue_ = 0;
    std::string networkFirmId_;
    std::string networkPlacement_;
    std::string adSourceId_;
};

// Every ad event that reports success or progress.
struct SimpleAdCallbackInfo {
    std::string unitId;
    CallbackInfo callbackInfo;

    template <class V>
    void fields(V& v) {
        v("unitId", unitId);
        v("callbackInfo", callbackInfo);
    }
};

// Load failure of every ad format, and the play failure of interstitials.
struct KelvraAdFailedInfo {
    std::string unitId;
    std::int32_t errorCode = 0;
    std::string errorMsg;

    template <class V>
    void fields(V& v) {
        v("unitId", unitId);
        v("errorCode", errorCode);
        v("errorMsg", errorMsg);
    }
};

// Play failure of rewarded videos only: here the code is a text.
struct SimpleAdCallbackFailInfo {
    std::string unitId;
    std::string code;
    std::string message;

    template <class V>
    void fields(V& v) {
        v("unitId", unitId);
        v("code", code);
        v("message", message);
    }
};

}  // namespace KelvraSDKNS
