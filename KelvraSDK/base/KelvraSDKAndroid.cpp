/*
 * Carries out the SDK operations that need more than a plain forward: building JSON arguments,
 * passing absent values and parsing text replies. Calls leave through three small helpers that
 * look up the class named by sdkClassName and invoke a static method on it. Replies come back as
 * optional text, and each parser decides for itself what an absent one means: an empty result, -1
 * or an exception. A reply that is present but malformed raises NativeCallError, except in
 * parseLaunchReply, which answers -1.
 */
#include "KelvraSDK/base/KelvraSDKAndroid.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "Engine/JsonRecord.h"
#include "Engine/JsonValues.h"
#include "Engine/Log.h"

namespace KelvraSDKNS {

using engine::NativeCallError;
using engine::NativeValue;

namespace {

// An absent value is written as null, so its key is kept. When the list holds a key twice, the
// later value wins.
engine::Value textMapValue(const TextMap& map) {
    engine::Value object = engine::Value::object();
    for (const auto& [key, value] : map) object[key] = value ? engine::Value(*value) : engine::Value(nullptr);
    return object;
}

std::string eventJson(const std::string& eventName, const std::optional<TextMap>& paramMap) {
    engine::Value event = engine::Value::object();
    event[KelvraSDKAndroid::kEventNameMember] = eventName;
    // The member is written even without parameters, as null, so the event has the same two
    // members either way.
    event[KelvraSDKAndroid::kEventParamsMember] = paramMap ? textMapValue(*paramMap) : engine::Value(nullptr);
    return engine::JsonValues::write(event);
}

// The cast to unsigned char is needed because isspace is undefined for negative values, which the
// bytes of non-ASCII text can be. Text of white space alone becomes empty.
std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool stripPrefix(std::string& s, const std::string& p) {
    // compare stops at the end of s, so text shorter than the prefix simply does not match.
    if (s.compare(0, p.size(), p) != 0) return false;
    s.erase(0, p.size());
    return true;
}

bool stripSuffix(std::string& s, const std::string& p) {
    // The length is tested first, as the subtraction would wrap around for a shorter text.
    if (s.size() < p.size() || s.compare(s.size() - p.size(), p.size(), p) != 0) return false;
    s.erase(s.size() - p.size());
    return true;
}

}  // namespace

std::string textMapJson(const TextMap& map) { return engine::JsonValues::write(textMapValue(map)); }

// Peels the decorations off from the outside in and leaves the bare number to parseDecimal.
// "(¤12)" loses its parentheses and turns negative, then loses the currency sign, and comes out as
// -12. A genuine reply of -1 looks the same as a failure.
std::int32_t KelvraSDKAndroid::parseLaunchReply(const std::optional<std::string>& reply) {
    if (!reply) return -1;
    // The invariant culture's currency sign, U+00A4.
    const std::string currency = "\xC2\xA4";
    std::string s = trim(*reply);
    // The sign may stand outside the parentheses or inside them, so it is looked for here and
    // again after they are gone. Trimming again removes a space left between sign and number.
    if (stripPrefix(s, currency) || stripSuffix(s, currency)) s = trim(s);
    bool negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        s = trim(s.substr(1, s.size() - 2));
        negative = true;
    }
    // A trailing sign is taken only when there is no leading one: "12-" becomes 12 with negative
    // set, while "-12-" is left whole for parseDecimal.
    if (!s.empty() && (s.back() == '-' || s.back() == '+') && s.front() != '-' && s.front() != '+') {
        if (s.back() == '-') negative = !negative;
        s.pop_back();
        s = trim(s);
    }
    // Parentheses already mean negative, so "(-5)" is refused rather than read as 5.
    if (negative && !s.empty() && (s.front() == '-' || s.front() == '+')) return -1;
    if (stripPrefix(s, currency) || stripSuffix(s, currency)) s = trim(s);
    std::optional<double> v = parseDecimal(s);
    if (!v) return -1;
    double value = negative ? -*v : *v;
    // The range is tested before the cast, since converting a double that does not fit is
    // undefined. 12.0 passes and 12.5 does not; NaN fails the first test because it equals
    // nothing.
    if (value != std::floor(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(value);
}

void KelvraSDKAndroid::callStatic(const std::string& method, std::vector<NativeValue> args) {
    engine::NativeBridge::findClass(sdkClassName).callStatic(method, args);
}

bool KelvraSDKAndroid::callStaticBool(const std::string& method, std::vector<NativeValue> args) {
    return engine::NativeBridge::findClass(sdkClassName).callStaticBool(method, args);
}

std::optional<std::string> KelvraSDKAndroid::callStaticString(const std::string& method,
                                                              std::vector<NativeValue> args) {
    return engine::NativeBridge::findClass(sdkClassName).callStaticString(method, args);
}

void KelvraSDKAndroid::initWithConfig(const std::string& fileContent) {
    std::optional<engine::NativeObject> activity =
        engine::NativeBridge::findClass(kPlayerClassName).getStaticObject(kActivityField);
    // The activity is handed over before the configuration. If the player class has none, an empty
    // value is passed and initialisation still goes ahead.
    callStatic(kSetActivityMethod, {activity ? NativeValue(*activity) : NativeValue()});
    callStatic("initWithConfig", {fileContent});
}

std::int32_t KelvraSDKAndroid::tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className,
                                                       const ValueMap& dataDict) {
    return parseLaunchReply(
        callStaticString("tryLaunchOrOpenAppStore", {packageName, className, engine::JsonValues::write(dataDict)}));
}

void KelvraSDKAndroid::Log(const std::string& eventName, const std::optional<TextMap>& paramMap) {
    callStatic("Log", {eventJson(eventName, paramMap)});
}

void KelvraSDKAndroid::logThirdEvent(const std::string& eventName, const std::optional<TextMap>& paramMap) {
    callStatic("logThirdEvent", {eventJson(eventName, paramMap)});
}

void KelvraSDKAndroid::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
    // Without an event there is nothing to send, and the native side is not called.
    if (!customEvent) return;
    callStatic("logThirdEventWithCustomEvent", {customEvent->ToJson()});
}

std::optional<StaticInfo> KelvraSDKAndroid::GetStaticInfo() {
    std::optional<std::string> reply = callStaticString("GetStaticInfo", {});
    // No reply means no record, which is not an error; a reply that cannot be read is one.
    if (!reply) return std::nullopt;
    std::string error;
    std::optional<StaticInfo> info = StaticInfo::fromJson(*reply, &error);
    if (!error.empty()) throw NativeCallError("GetStaticInfo: the reply is no device record: " + error);
    return info;
}

TextMap KelvraSDKAndroid::GetLoadingStatusSummary() {
    std::optional<std::string> reply = callStaticString("GetLoadingStatusSummary", {});
    TextMap map;
    // An absent reply gives an empty map, so the caller cannot tell it from an empty object.
    if (!reply) return map;
    std::string error;
    std::optional<engine::Value> doc = engine::JsonValues::read(*reply, error);
    if (!doc || !doc->is_object())
        throw NativeCallError("GetLoadingStatusSummary: the reply is no JSON object" + (error.empty() ? "" : ": " + error));
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        // A null keeps its key with an absent value, the reverse of what textMapValue writes.
        // Numbers, booleans and nested values are refused, not converted to text.
        if (it.value().is_null()) map.emplace_back(it.key(), std::nullopt);
        else if (it.value().is_string()) map.emplace_back(it.key(), it.value().get<std::string>());
        else throw NativeCallError("GetLoadingStatusSummary: '" + it.key() + "' holds no text");
    }
    return map;
}

std::int64_t KelvraSDKAndroid::getGameAccountId() {
    std::optional<std::string> reply = callStaticString("getGameAccountId", {});
    if (!reply) throw NativeCallError("getGameAccountId: no reply");
    const std::string s = trim(*reply);
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) i = 1;
    // Catches an empty reply as well as a lone sign, either of which would otherwise come out as
    // 0.
    if (i >= s.size()) throw NativeCallError("getGameAccountId: the reply is no whole number");
    // Accumulated toward the sign, so the most negative value parses too.
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) throw NativeCallError("getGameAccountId: the reply is no whole number");
        const int d = s[i] - '0';
        // Tests the next step before taking it, since signed overflow is undefined. With value at
        // 922337203685477580, a digit 7 passes and gives the maximum, while for 8 the bound is
        // 922337203685477579 and it throws. On the negative side 8 still passes and 9 throws.
        if (negative ? value < (std::numeric_limits<std::int64_t>::min() + d) / 10
                     : value > (std::numeric_limits<std::int64_t>::max() - d) / 10)
            throw NativeCallError("getGameAccountId: the reply is beyond 64 bits");
        value = value * 10 + (negative ? -d : d);
    }
    return value;
}

std::optional<ShopItemResult> KelvraSDKAndroid::getShopItems() {
    std::optional<std::string> reply = callStaticString("getShopItems", {});
    // Empty text counts as no list, just like an absent reply, and never reaches the JSON reader.
    if (!reply || reply->empty()) return std::nullopt;
    auto read = engine::JsonRecord::read<ShopItemResult>(*reply);
    if (!read.ok()) throw NativeCallError("getShopItems: the reply is no product list: " + read.error);
    return read.record;
}

void KelvraSDKAndroid::startPayment(const std::string& itemId, const std::string& cpOrderId,
                                    const std::optional<TextMap>& extraInfo) {
    // Absent extra information is sent as an empty JSON object, so this form always passes three
    // arguments.
    callStatic("startPayment", {itemId, cpOrderId, textMapJson(extraInfo ? *extraInfo : TextMap{})});
}

void KelvraSDKAndroid::restorePurchases() {
    // Nothing is sent to the native side; the request is only logged. The same holds for the
    // callback form below, so no callback follows from it.
    engine::Log::info("KelvraSDK", "restoring purchases is not offered on this platform");
}

void KelvraSDKAndroid::restorePurchasesWithCallback() {
    engine::Log::info("KelvraSDK", "restoring purchases is not offered on this platform");
}

void KelvraSDKAndroid::shareFacebookAsync(const std::optional<std::string>& url,
                                          const std::optional<std::vector<std::uint8_t>>& image) {
    // An absent url or image still fills its place with an empty value, so the native method gets
    // two arguments in each case.
    callStatic("shareFacebookAsync", {url ? NativeValue(*url) : NativeValue(), image ? NativeValue(*image) : NativeValue()});
}

}  // namespace KelvraSDKNS
