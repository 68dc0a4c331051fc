/*
 * Caches one attribution record, set directly or read lazily from the preference entry, and
 * delivers it to a listener at most once. Delivery goes through callListener, whose
 * listenerCalled_ flag blocks a second one. GetAttributionInfo fills the cache without calling the
 * listener.
 */
#include "KelvraSDK/bridge/AttributionStore.h"

#include "Engine/JsonRecord.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"

namespace KelvraSDKNS {

std::optional<AttributionInfo> AttributionInfo::FromJson(std::string_view text, std::string* error) {
    auto read = engine::JsonRecord::read<AttributionInfo>(text);
    if (error) *error = read.error;
    return read.record;
}

std::string AttributionInfo::ToJson() const { return engine::JsonRecord::write(*this); }

AttributionStore& AttributionStore::GetInstance() {
    static auto* store = new AttributionStore();
    return *store;
}

const AttributionInfo* AttributionStore::GetAttributionInfo() {
    if (!attributionInfo_ && engine::PrefStore::hasKey(kPrefKey)) {
        const std::string stored = engine::PrefStore::getString(kPrefKey, kDefaultText);
        if (!isBlank(stored)) {
            std::string error;
            // A failed parse leaves the cache empty, so the next call reads and reports the entry
            // again.
            attributionInfo_ = AttributionInfo::FromJson(stored, &error);
            if (!error.empty())
                engine::Log::report(engine::Log::Level::Error, "KelvraSDK",
                                    std::string("the stored attribution record is unreadable (") + kPrefKey +
                                        "): " + error);
        }
    }
    // Points into the store: the next SetAttributionInfo changes or ends what it refers to.
    return attributionInfo_ ? &*attributionInfo_ : nullptr;
}

void AttributionStore::SetAttributionInfo(const AttributionInfo* info) {
    attributionInfo_ = info ? std::optional<AttributionInfo>(*info) : std::nullopt;
    callListener();
}

void AttributionStore::SetAttributionInfoListener(Listener listener) {
    attributionListener_ = std::move(listener);
    // A record that lies only in the preference entry does not count here.
    if (attributionInfo_) callListener();
}

void AttributionStore::CallOnce() { callListener(); }

void AttributionStore::callListener() {
    if (!attributionListener_ || listenerCalled_) return;
    // Set before the call, so a listener that calls back into the store is not entered again.
    listenerCalled_ = true;
    attributionListener_(attributionInfo_ ? &*attributionInfo_ : nullptr);
}

}  // namespace KelvraSDKNS
