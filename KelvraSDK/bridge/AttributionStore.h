#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "KelvraSDK/bean/KelvraSDKDefaults.h"

namespace KelvraSDKNS {

// Where the install came from, as the native side reports it.
struct AttributionInfo {
    std::string attrid = kDefaultText;
    std::string network = kDefaultText;
    std::string campaign = kDefaultText;
    std::string adgroup = kDefaultText;
    std::string creative = kDefaultText;

    // None for an empty text or one the reader rejects (the reason in `error` when given).
    static std::optional<AttributionInfo> FromJson(std::string_view text, std::string* error = nullptr);
    std::string ToJson() const;
    template <class V>
    void fields(V& v) {
        v("attrid", attrid);
        v("network", network);
        v("campaign", campaign);
        v("adgroup", adgroup);
        v("creative", creative);
    }
};

// Keeps the attribution record and hands it once per process to one listener (even when a later
// listener replaces the first). The callback receiver writes the preference entry under kPrefKey
// before it calls SetAttributionInfo; the store itself only reads it. Main thread only.
class AttributionStore {
public:
    static constexpr const char* kPrefKey = "kelvrasdk.attribution";
    using Listener = std::function<void(const AttributionInfo*)>;

    static AttributionStore& GetInstance();

    // The cached record; without one, reads the preference entry once it holds a usable text (an
    // entry that is not an attribution record is reported and nothing is cached).
    const AttributionInfo* GetAttributionInfo();
    // Caches the record (none clears it), then calls a listener not yet called.
    void SetAttributionInfo(const AttributionInfo* info);
    // Stores the listener; calls it at once when a record is cached and no listener was called.
    void SetAttributionInfoListener(Listener listener);
    // Calls a listener not yet called with the cached record, which may be none.
    void CallOnce();

    // For tests: a store as at process start.
    void resetForTest() { *this = AttributionStore(); }

private:
    void callListener();

    std::optional<AttributionInfo> attributionInfo_;
    Listener attributionListener_;
    bool listenerCalled_ = false;
};

}  // namespace KelvraSDKNS
