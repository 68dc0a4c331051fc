/*
 * Turns each message of the native SDK into a call on a stored callback or listener. A table built
 * on first use maps message names to handlers; receiveMessage looks the name up, checks the text's
 * size and runs the handler. Small functions fill the table, each for one way of delivering: at
 * once to an ad listener, or through the main-thread queue to the account, the purchase-items
 * listener or the SDK facade. Handlers that need a typed record get it from readRecord and look up
 * whom to call only after that.
 */
#include "KelvraSDK/bridge/KelvraSDKCallback.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

#include "Engine/JsonRecord.h"
#include "Engine/JsonValues.h"
#include "Engine/Log.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/PrefStore.h"
#include "KelvraSDK/base/KelvraSDKSecrets.h"
#include "KelvraSDK/bean/AutoLoginResult.h"
#include "KelvraSDK/bean/GenerateTransferCodeResult.h"
#include "KelvraSDK/bean/OnlineConfigResult.h"
#include "KelvraSDK/bean/ShopItemResult.h"
#include "KelvraSDK/bean/SimpleAdCallbackInfo.h"
#include "KelvraSDK/bean/State.h"
#include "KelvraSDK/bean/SubscriptionData.h"
#include "KelvraSDK/bridge/AttributionStore.h"
#include "KelvraSDK/bridge/KelvraSDK.h"
#include "KelvraSDK/bridge/KelvraSDKAccount.h"
#include "KelvraSDK/bridge/KelvraSDKAds.h"

namespace KelvraSDKNS {

namespace {

constexpr const char* kTopic = "KelvraSDKCallback";
using Handler = std::function<void(const std::string& text)>;
using Table = std::unordered_map<std::string, Handler>;

// Masking happens here, so a handler that logs a text goes through this function or masks it
// itself, as onAdActive does.
void logMessage(const std::string& name, const std::string& text) {
    engine::Log::info(kTopic, name + ": " + maskSecrets(text));
}

// Only reports: the caller still has to return without calling anything.
void reject(const std::string& name, const std::string& why) {
    engine::Log::report(engine::Log::Level::Error, kTopic, name + ": unreadable message (" + why + "); dropped");
}

// The longest list anywhere in a record.
struct LongestList {
    // The longest single list, not a sum: three items that each hold a list of 1200 give 1200, and
    // a record without lists leaves 0.
    std::size_t longest = 0;
    template <class T>
    void operator()(const char*, T& value) {
        visit(value);
    }
    template <class T>
    void visit(T& value) {
        // A type with fields() is a nested record and is walked member by member; a type without
        // it, such as a text or a number, ends the descent.
        if constexpr (requires { value.fields(*this); }) value.fields(*this);
    }
    template <class T>
    void visit(std::vector<T>& list) {
        // The list itself is counted before its items are visited, so lists nested inside items
        // are measured too.
        longest = std::max(longest, list.size());
        for (T& item : list) visit(item);
    }
    template <class T>
    void visit(std::optional<T>& value) {
        if (value) visit(*value);
    }
};

// True means refused and already reported, so the caller just stops. The limit itself passes: 1000
// items are accepted, 1001 are refused.
bool refuseLongList(const std::string& name, std::size_t items) {
    if (items <= KelvraSDKCallback::kMaxListItems) return false;
    reject(name, "a list of " + std::to_string(items) + " items, above " +
                     std::to_string(KelvraSDKCallback::kMaxListItems));
    return true;
}

// False (reported) when the text is rejected; an empty text reads as no record.
template <class R>
bool readRecord(const std::string& name, const std::string& text, std::optional<R>& out) {
    // The caller has three outcomes to tell apart: false for a rejected text, true with an empty
    // out for no record, and true with out filled.
    engine::JsonRead<R> read = engine::JsonRecord::read<R>(text);
    if (!read.ok()) {
        reject(name, read.error);
        return false;
    }
    if (read.record) {
        // The byte limit alone does not bound a list: 262144 bytes have room for more than 100000
        // one-digit numbers, so the lists are measured once parsed.
        LongestList lists;
        lists.visit(*read.record);
        if (refuseLongList(name, lists.longest)) return false;
    }
    // Written only after both checks, so a rejected text leaves out as it was.
    out = std::move(read.record);
    return true;
}

// The pointer leads into the caller's optional, so it is valid only while that local lives, which
// is until the handler ends.
template <class R>
const R* ptr(const std::optional<R>& r) {
    return r ? &*r : nullptr;
}

// At once: read, then call the listener of the slot with the record (dropped when empty).
template <class R, class Call>
void atOnce(Table& t, const char* name, Call call) {
    // The name is kept as a bare pointer for as long as the table lives, so it has to be a string
    // literal or last as long. The same goes for the functions below that capture it.
    t[name] = [name, call](const std::string& text) {
        // Logged before reading, so a text that is then rejected still leaves its masked line.
        logMessage(name, text);
        std::optional<R> record;
        if (!readRecord(name, text, record) || !record) return;
        call(KelvraSDKAdsHolder::ads(), *record);
    };
}

// Queued: the text waits in the main-thread queue, then is read and handed to the account slot.
template <class R>
void queuedAccount(Table& t, const char* name, Callback<R> KelvraSDKAccount::*slot) {
    t[name] = [name, slot](const std::string& text) {
        // The text is captured by copy, because the task runs after this handler has returned and
        // its reference may no longer hold.
        engine::MainThreadQueue::post([name, slot, text] {
            std::optional<R> record;
            if (!readRecord(name, text, record)) return;
            // The slot is read when the task runs, so a callback stored while the message waited
            // is the one called. It gets null when there is no record and must allow for that.
            const Callback<R>& callback = KelvraSDKAccount::instance().*slot;
            if (callback) callback(ptr(record));
        });
    };
}

// Queued, handed to the purchase-items listener.
template <class R>
void queuedPurchaseListener(Table& t, const char* name, void (PurchaseItemsListener::*op)(const R*)) {
    t[name] = [name, op](const std::string& text) {
        engine::MainThreadQueue::post([name, op, text] {
            std::optional<R> record;
            if (!readRecord(name, text, record)) return;
            // Fetched inside the task, so a listener replaced while the message waited is not
            // called.
            if (PurchaseItemsListener* l = KelvraSDKAccount::instance().purchaseItemsListener) (l->*op)(ptr(record));
        });
    };
}

// Queued, handed to the SDK facade.
template <class R>
void queuedFacade(Table& t, const char* name, bool logged, void (KelvraSDK::*op)(const R*)) {
    t[name] = [name, logged, op](const std::string& text) {
        engine::MainThreadQueue::post([name, logged, op, text] {
            // Logged from within the task, so the line appears when the message is handled, not
            // when it arrives.
            if (logged) logMessage(name, text);
            std::optional<R> record;
            if (!readRecord(name, text, record)) return;
            // Without a facade object the message is dropped here, after its text has been read
            // and checked.
            if (KelvraSDK* sdk = KelvraSDK::instance()) (sdk->*op)(ptr(record));
        });
    };
}

// The text is handed over unread, so an empty or malformed one still reaches the callback.
void queuedRestore(Table& t, const char* name, std::function<void(const std::string&)> KelvraSDKAccount::*slot) {
    t[name] = [slot](const std::string& text) {
        engine::MainThreadQueue::post([slot, text] {
            const auto& callback = KelvraSDKAccount::instance().*slot;
            if (callback) callback(text);
        });
    };
}

void sdkServices(Table& t) {
    queuedFacade<InitSuccessResult>(t, "sdkInitSuccess", true, &KelvraSDK::initSuccess);
    // Runs within the delivery, so it can overtake queued messages: an sdkInitSuccess that arrived
    // earlier but still waits in the queue is handled after this result.
    t["onlineConfigComplete"] = [](const std::string& text) {
        logMessage("onlineConfigComplete", text);
        std::optional<OnlineConfigResult> record;
        if (!readRecord("onlineConfigComplete", text, record) || !record) return;
        if (KelvraSDK* sdk = KelvraSDK::instance()) sdk->fetchComplete(*record);
    };
    t["setAttributionInfo"] = [](const std::string& text) {
        engine::MainThreadQueue::post([text] {
            logMessage("setAttributionInfo", text);
            std::optional<AttributionInfo> record;
            // Read before storing: a malformed record must not replace a good stored one.
            if (!readRecord("setAttributionInfo", text, record)) return;
            // An empty text leaves the stored one in place, and SetAttributionInfo then gets null.
            // What is stored is the raw text, so fields the record does not read are kept too.
            if (!isBlank(text)) {
                engine::PrefStore::setString(AttributionStore::kPrefKey, text);
                engine::PrefStore::save();
            }
            AttributionStore::GetInstance().SetAttributionInfo(ptr(record));
        });
    };
    t["onAppJumpCallback"] = [](const std::string& text) {
        engine::MainThreadQueue::post([text] {
            logMessage("onAppJumpCallback", text);
            // Null and an empty map differ for onAppJump: an empty text, or valid JSON that is no
            // object such as [1,2], gives null, while {} gives an empty map. A text that fails to
            // parse, or a map above the limit, ends the message without a call.
            std::optional<engine::Value> map;
            if (!text.empty()) {
                std::string error;
                map = engine::JsonValues::read(text, error);
                if (!map) return reject("onAppJumpCallback", error);
                if (!map->is_object()) map.reset();
                else if (refuseLongList("onAppJumpCallback", map->size())) return;
            }
            if (KelvraSDK* sdk = KelvraSDK::instance()) sdk->onAppJump(map ? &*map : nullptr);
        });
    };
    queuedFacade<State>(t, "onShowPrivacyOptionsForm", true, &KelvraSDK::onPrivacyOptionsFormResult);
    // The text is ignored, so no content can turn this message into a rejected one.
    t["shareFacebookAsyncSuccess"] = [](const std::string&) {
        engine::MainThreadQueue::post([] {
            if (KelvraSDK* sdk = KelvraSDK::instance()) sdk->shareFacebookAsyncSuccess();
        });
    };
    queuedFacade<State>(t, "shareFacebookAsyncFail", false, &KelvraSDK::shareFacebookAsyncFail);
}

// The template argument has to agree with the slot's type, so a record paired with a slot of
// another type does not compile. The name has no such check: a misspelt one never matches a
// message, and a repeated one silently replaces the earlier entry.
void account(Table& t) {
    using A = KelvraSDKAccount;
    queuedAccount<AutoLoginResult>(t, "autoLoginSuccess", &A::autoLoginSuccess);
    queuedAccount<State>(t, "autoLoginFail", &A::autoLoginFail);
    queuedAccount<CheckLoginResult>(t, "checkLoginSuccess", &A::checkLoginSuccess);
    queuedAccount<State>(t, "checkLoginFail", &A::checkLoginFail);
    queuedAccount<LoginResult>(t, "loginWithTypeAsyncSuccess", &A::loginSuccess);
    queuedAccount<State>(t, "loginWithTypeAsyncFail", &A::loginFail);
    queuedAccount<UserInfoResult>(t, "bindWithTypeAsyncSuccess", &A::bindSuccess);
    queuedAccount<State>(t, "bindWithTypeAsyncFail", &A::bindFail);
    queuedAccount<UserInfoResult>(t, "unbindWithTypeAsyncSuccess", &A::unbindSuccess);
    queuedAccount<State>(t, "unbindWithTypeAsyncFail", &A::unbindFail);
    queuedAccount<UserInfoResult>(t, "getUserInfoAsyncSuccess", &A::userInfoSuccess);
    queuedAccount<State>(t, "getUserInfoAsyncFail", &A::userInfoFail);
    queuedAccount<SignOutResult>(t, "onSignOutSuccess", &A::signOutSuccess);
    queuedAccount<State>(t, "onSignOutFailed", &A::signOutFail);

    queuedAccount<GetBindTransferCodeResult>(t, "getBindTransferCodeSuccess", &A::getBindTransferCodeSuccess);
    queuedAccount<State>(t, "getBindTransferCodeFail", &A::getBindTransferCodeFail);
    queuedAccount<GenerateTransferCodeResult>(t, "generateTransferCodeSuccess", &A::generateTransferCodeSuccess);
    queuedAccount<State>(t, "generateTransferCodeFail", &A::generateTransferCodeFail);
    queuedAccount<BindTransferCodeResult>(t, "bindTransferCodeSuccess", &A::bindTransferCodeSuccess);
    queuedAccount<State>(t, "bindTransferCodeFail", &A::bindTransferCodeFail);
    // Reads the same record type as a plain login but has its own slots, so neither flow calls the
    // other's callback.
    queuedAccount<LoginResult>(t, "bindTransferCodeAndReLoginSuccess", &A::reLoginSuccess);
    queuedAccount<State>(t, "bindTransferCodeAndReLoginFail", &A::reLoginFail);

    queuedAccount<ShopItemResult>(t, "getShopItemsAsyncSuccess", &A::shopItemsSuccess);
    queuedAccount<State>(t, "getShopItemsAsyncFail", &A::shopItemsFail);
    queuedAccount<StartPaymentResult>(t, "startPaymentSuccess", &A::startPaymentSuccess);
    queuedAccount<State>(t, "startPaymentFail", &A::startPaymentFail);
    queuedAccount<StartPaymentResult>(t, "oneStepPaySuccess", &A::oneStepPaySuccess);
    queuedAccount<State>(t, "oneStepPayFail", &A::oneStepPayFail);
    queuedAccount<State>(t, "onTransactionStatus", &A::transactionStatusListener);
    queuedPurchaseListener<PurchaseItems>(t, "getPurchaseItems", &PurchaseItemsListener::getPurchaseItems);
    queuedRestore(t, "onRestoreApplePurchasesSuccess", &A::restoreSuccess);
    queuedRestore(t, "onRestoreApplePurchasesFail", &A::restoreFail);

    queuedAccount<SubscriptionData>(t, "querySubscriptionAsyncSuccess", &A::subscriptionSuccess);
    queuedAccount<State>(t, "querySubscriptionAsyncFail", &A::subscriptionFail);
    // Same record type as the query's answer above; the message name alone decides between the
    // account slot and the listener.
    queuedPurchaseListener<SubscriptionData>(t, "getSubscriptionItems", &PurchaseItemsListener::getSubscriptionItems);
    queuedAccount<OneTimeItemList>(t, "queryOneTimeItemAsyncSuccess", &A::oneTimeItemSuccess);
    queuedAccount<State>(t, "queryOneTimeItemAsyncFail", &A::oneTimeItemFail);
    queuedPurchaseListener<OneTimeItemList>(t, "getOneTimeItems", &PurchaseItemsListener::getOneTimeItems);
}

// An ad listener operation taking the unit id and the event's detail.
template <class L>
using InfoOp = void (L::*)(const std::string&, const CallbackInfo&);
template <class L>
using FailOp = void (L::*)(const std::string&, std::int32_t, const std::string&);

// The getter is passed rather than the listener and is called for each message, so a listener set
// after the table was built is still found.
template <class L>
void info(Table& t, const char* name, L* (KelvraSDKAds::*slot)() const, InfoOp<L> op) {
    atOnce<SimpleAdCallbackInfo>(t, name, [slot, op](KelvraSDKAds& ads, const SimpleAdCallbackInfo& r) {
        if (L* l = (ads.*slot)()) (l->*op)(r.unitId, r.callbackInfo);
    });
}

template <class L>
void failure(Table& t, const char* name, L* (KelvraSDKAds::*slot)() const, FailOp<L> op) {
    // With an empty text the listener is not called, so such a failure shows only in the log.
    atOnce<KelvraAdFailedInfo>(t, name, [slot, op](KelvraSDKAds& ads, const KelvraAdFailedInfo& r) {
        if (L* l = (ads.*slot)()) (l->*op)(r.unitId, r.errorCode, r.errorMsg);
    });
}

// Ignores the text, so an empty one still raises the event, unlike the ad events that need a
// record.
void web(Table& t, const char* name, void (KelvraSDKWebAdListener::*op)()) {
    t[name] = [name, op](const std::string&) {
        engine::Log::info(kTopic, name);
        if (KelvraSDKWebAdListener* l = KelvraSDKAdsHolder::ads().getKelvraSDKWebAdListener()) (l->*op)();
    };
}

// Only the logged copy is masked; the listener gets the text unchanged.
void webText(Table& t, const char* name, void (KelvraSDKWebAdListener::*op)(const std::string&)) {
    t[name] = [name, op](const std::string& text) {
        logMessage(name, text);
        if (KelvraSDKWebAdListener* l = KelvraSDKAdsHolder::ads().getKelvraSDKWebAdListener()) (l->*op)(text);
    };
}

void ads(Table& t) {
    using O = KelvraSDKAppOpenAdListener;
    using B = KelvraSDKBannerAdListener;
    using I = KelvraSDKInterstitialAdListener;
    using R = KelvraSDKRewardedVideoListener;
    using W = KelvraSDKWebAdListener;
    // The explicit listener type in each call below fixes both the getter and the method, so
    // pairing an event with another format's slot does not compile.
    const auto appOpen = &KelvraSDKAds::GetKelvraSDKAppOpenAdListener;
    const auto banner = &KelvraSDKAds::GetKelvraSDKBannerAdListener;
    const auto inter = &KelvraSDKAds::GetKelvraSDKInterstitialAdListener;
    const auto rewarded = &KelvraSDKAds::GetKelvraSDKRewardedVideoListener;

    info<O>(t, "onAppOpenAdLoaded", appOpen, &O::onAppOpenAdLoaded);
    failure<O>(t, "onAppOpenAdLoadFailed", appOpen, &O::onAppOpenAdLoadFailed);
    info<O>(t, "onAppOpenAdShow", appOpen, &O::onAppOpenAdShow);
    info<O>(t, "onAppOpenAdClick", appOpen, &O::onAppOpenAdClick);
    info<O>(t, "onAppOpenAdClose", appOpen, &O::onAppOpenAdClose);
    // Written out because the method takes the unit id alone, which InfoOp does not fit.
    atOnce<SimpleAdCallbackInfo>(t, "onAppOpenAdTimeout", [](KelvraSDKAds& a, const SimpleAdCallbackInfo& r) {
        if (O* l = a.GetKelvraSDKAppOpenAdListener()) l->onAppOpenAdTimeout(r.unitId);
    });
    // Having an entry makes receiveMessage return true for this name, though no listener is
    // called.
    t["onAppOpenAdPlayFail"] = [](const std::string& text) { logMessage("onAppOpenAdPlayFail", text); };

    info<B>(t, "onAdLoaded", banner, &B::onAdLoaded);
    failure<B>(t, "onAdLoadFailed", banner, &B::onAdLoadFailed);
    info<B>(t, "onAdImpress", banner, &B::onAdImpress);
    info<B>(t, "onAdClick", banner, &B::onAdClick);

    info<I>(t, "onInterstitialAdLoaded", inter, &I::onInterstitialAdLoaded);
    failure<I>(t, "onInterstitialAdLoadFailed", inter, &I::onInterstitialAdLoadFailed);
    info<I>(t, "onInterstitialAdShow", inter, &I::onInterstitialAdShow);
    info<I>(t, "onInterstitialAdClick", inter, &I::onInterstitialAdClick);
    info<I>(t, "onInterstitialAdClose", inter, &I::onInterstitialAdClose);
    failure<I>(t, "onInterstitialAdPlayFail", inter, &I::onInterstitialAdPlayFail);

    info<R>(t, "onRewardedVideoAdLoaded", rewarded, &R::onRewardedVideoAdLoaded);
    failure<R>(t, "onRewardedVideoAdLoadFailed", rewarded, &R::onRewardedVideoAdLoadFailed);
    info<R>(t, "onRewardedVideoAdPlayStart", rewarded, &R::onRewardedVideoAdPlayStart);
    info<R>(t, "onRewardedVideoAdPlayClicked", rewarded, &R::onRewardedVideoAdPlayClicked);
    info<R>(t, "onRewardedVideoAdPlayClosed", rewarded, &R::onRewardedVideoAdPlayClosed);
    // The code is a text in this record, so FailOp, which takes a number, does not fit.
    atOnce<SimpleAdCallbackFailInfo>(t, "onRewardedVideoAdPlayFail",
                                     [](KelvraSDKAds& a, const SimpleAdCallbackFailInfo& r) {
                                         if (R* l = a.GetKelvraSDKRewardedVideoListener())
                                             l->onRewardedVideoAdPlayFail(r.unitId, r.code, r.message);
                                     });
    info<R>(t, "onReward", rewarded, &R::onReward);

    web(t, "onWebAdLoaded", &W::onWebAdLoaded);
    webText(t, "onWebAdLoadFailed", &W::onWebAdLoadFailed);
    web(t, "onWebAdPlayStart", &W::onWebAdPlayStart);
    webText(t, "onWebAdPlayFailed", &W::onWebAdPlayFailed);
    web(t, "onWebAdClose", &W::onWebAdClose);
    webText(t, "onWebAdReward", &W::onWebAdReward);
    t["onAdActive"] = [](const std::string& text) {
        engine::Log::info(kTopic, "ad activity: " + maskSecrets(text));
        // The listener is a std::function, and calling an empty one would throw
        // std::bad_function_call, hence the test.
        if (const auto& l = KelvraSDKAdsHolder::ads().GetAdvertisingActiveListener()) l(text);
    };
}

const Table& table() {
    // The static is initialized once even if two threads ask first, and the table is never freed,
    // so it outlasts the destruction of other statics. After this it is only read.
    static const Table* made = [] {
        auto* t = new Table();
        sdkServices(*t);
        account(*t);
        ads(*t);
        return t;
    }();
    return *made;
}

}  // namespace

bool KelvraSDKCallback::receiveMessage(const std::string& operation, const std::string& text) {
    auto it = table().find(operation);
    // False means an unknown name only. A refused or unreadable message still returns true, so the
    // result does not tell whether a listener ran.
    if (it == table().end()) return false;
    // Checked before the handler runs, so an oversized text is never parsed, queued or logged:
    // 262144 bytes pass, 262145 do not.
    if (text.size() > kMaxMessageBytes) {
        reject(operation, "a text of " + std::to_string(text.size()) + " bytes, above " + std::to_string(kMaxMessageBytes));
        return true;
    }
    it->second(text);
    return true;
}

// Counts distinct names, building the table if needed: 7 service, 38 account and 31 ad entries
// give 76.
std::size_t KelvraSDKCallback::entryPointCount() { return table().size(); }

}  // namespace KelvraSDKNS
