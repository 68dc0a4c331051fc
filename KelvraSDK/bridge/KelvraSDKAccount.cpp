/*
 * Turns each account or payment request into two steps: store the callbacks in the slots of that
 * operation, then call the platform. The order matters, because an answer that arrives during the
 * platform call would otherwise reach the previous pair. If the platform call throws, the new pair
 * stays stored. Answers carry no link to the request that caused them, so overlapping requests of
 * one kind all end at the latest pair.
 */
#include "KelvraSDK/bridge/KelvraSDKAccount.h"

#include "KelvraSDK/base/KelvraSDKPlatformHolder.h"

namespace KelvraSDKNS {

// The first call fixes the platform pointer for the whole process. The object is never deleted, so
// it stays usable while other statics are destroyed at exit.
KelvraSDKAccount& KelvraSDKAccount::instance() {
    static auto* made = new KelvraSDKAccount(&KelvraSDKPlatformHolder::platform());
    return *made;
}

void KelvraSDKAccount::SignOut(Callback<SignOutResult> success, Callback<State> failed) {
    // An empty callback may be stored as well; it replaces the old one like any other.
    signOutSuccess = std::move(success);
    signOutFail = std::move(failed);
    platform->SignOut();
}

void KelvraSDKAccount::autoLoginAsync(bool needGooglePlay, Callback<AutoLoginResult> success, Callback<State> fail) {
    autoLoginSuccess = std::move(success);
    autoLoginFail = std::move(fail);
    platform->autoLoginAsync(needGooglePlay);
}

// Has its own pair, apart from autoLoginAsync and loginWithTypeAsync, so a check can run beside a
// login without taking over its callbacks.
void KelvraSDKAccount::checkLoginAsync(Callback<CheckLoginResult> success, Callback<State> fail) {
    checkLoginSuccess = std::move(success);
    checkLoginFail = std::move(fail);
    platform->checkLoginAsync();
}

void KelvraSDKAccount::loginWithTypeAsync(LoginType loginType, Callback<LoginResult> success, Callback<State> fail) {
    // The pair is shared by all login types: starting a second type before the first is answered
    // leaves both answers to the second pair.
    loginSuccess = std::move(success);
    loginFail = std::move(fail);
    platform->loginWithTypeAsync(loginType);
}

void KelvraSDKAccount::bindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success, Callback<State> fail) {
    // Bind, unbind and getUserInfoAsync all deliver UserInfoResult, so the compiler accepts a
    // callback stored in the wrong one of these slots; only the names keep them apart.
    bindSuccess = std::move(success);
    bindFail = std::move(fail);
    platform->bindWithTypeAsync(loginType);
}

void KelvraSDKAccount::unbindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success,
                                           Callback<State> fail) {
    unbindSuccess = std::move(success);
    unbindFail = std::move(fail);
    platform->unbindWithTypeAsync(loginType);
}

void KelvraSDKAccount::getUserInfoAsync(Callback<UserInfoResult> success, Callback<State> fail) {
    userInfoSuccess = std::move(success);
    userInfoFail = std::move(fail);
    platform->getUserInfoAsync();
}

void KelvraSDKAccount::GetBindTransferCode(Callback<GetBindTransferCodeResult> success, Callback<State> fail) {
    // The failure slot has the same type as those of the other transfer code operations, so take
    // care to keep each pair together when copying this pattern.
    getBindTransferCodeSuccess = std::move(success);
    getBindTransferCodeFail = std::move(fail);
    platform->getBindTransferCode();
}

void KelvraSDKAccount::GenerateTransferCode(Callback<GenerateTransferCodeResult> success, Callback<State> fail) {
    generateTransferCodeSuccess = std::move(success);
    generateTransferCodeFail = std::move(fail);
    platform->generateTransferCode();
}

void KelvraSDKAccount::BindTransferCode(const std::string& transferCode, Callback<BindTransferCodeResult> success,
                                        Callback<State> fail) {
    bindTransferCodeSuccess = std::move(success);
    bindTransferCodeFail = std::move(fail);
    platform->bindTransferCode(transferCode);
}

void KelvraSDKAccount::BindTransferCodeAndReLogin(const std::string& transferCode, Callback<LoginResult> success,
                                                  Callback<State> fail) {
    // The answer is a LoginResult, yet it goes to a pair of its own: neither the callbacks of
    // loginWithTypeAsync nor those of BindTransferCode are touched.
    reLoginSuccess = std::move(success);
    reLoginFail = std::move(fail);
    platform->bindTransferCodeAndReLogin(transferCode);
}

void KelvraSDKAccount::getShopItemsAsync(Callback<ShopItemResult> success, Callback<State> fail) {
    // Only this form uses the slots; getShopItems returns its value directly and leaves them
    // alone.
    shopItemsSuccess = std::move(success);
    shopItemsFail = std::move(fail);
    platform->getShopItemsAsync();
}

void KelvraSDKAccount::startPaymentWithEnvIdAndExtraInfo(const std::string& itemId, const std::string& cpOrderId,
                                                         const std::optional<std::string>& envId,
                                                         const std::optional<TextMap>& extraInfo,
                                                         Callback<StartPaymentResult> success, Callback<State> fail) {
    startPaymentSuccess = std::move(success);
    startPaymentFail = std::move(fail);
    // With envId "eu" and cpOrderId "A17" the order is "eu|A17"; with no envId or an empty one it
    // is "A17". Neither part is escaped, so a separator inside envId is sent as it is.
    const std::string order = envId && !envId->empty() ? *envId + kOrderSeparator + cpOrderId : cpOrderId;
    platform->startPayment(itemId, order, extraInfo ? *extraInfo : TextMap{});
}

void KelvraSDKAccount::startPayment(const std::string& itemId, const std::string& cpOrderId,
                                    Callback<StartPaymentResult> success, Callback<State> fail) {
    // Two absent values give the plain cpOrderId and an empty map. The shared form writes the
    // slots, so the callbacks are only moved along here.
    startPaymentWithEnvIdAndExtraInfo(itemId, cpOrderId, std::nullopt, std::nullopt, std::move(success),
                                      std::move(fail));
}

void KelvraSDKAccount::startPaymentWithExtraInfo(const std::string& itemId, const std::string& cpOrderId,
                                                 const std::optional<TextMap>& extraInfo,
                                                 Callback<StartPaymentResult> success, Callback<State> fail) {
    startPaymentWithEnvIdAndExtraInfo(itemId, cpOrderId, std::nullopt, extraInfo, std::move(success), std::move(fail));
}

void KelvraSDKAccount::startPaymentWithEnvId(const std::string& itemId, const std::string& cpOrderId,
                                             const std::optional<std::string>& envId,
                                             Callback<StartPaymentResult> success, Callback<State> fail) {
    // An empty envId has the same effect as startPayment.
    startPaymentWithEnvIdAndExtraInfo(itemId, cpOrderId, envId, std::nullopt, std::move(success), std::move(fail));
}

void KelvraSDKAccount::oneStepPay(const std::string& itemId, const std::string& cpOrderId,
                                  Callback<StartPaymentResult> success, Callback<State> fail) {
    // Separate from the startPayment pair although the result type is the same, so one payment of
    // each kind can be open without mixing callbacks.
    oneStepPaySuccess = std::move(success);
    oneStepPayFail = std::move(fail);
    platform->oneStepPay(itemId, cpOrderId);
}

void KelvraSDKAccount::oneStepPayWithEnvId(const std::string& itemId, const std::string& cpOrderId,
                                           const std::optional<std::string>& envId,
                                           Callback<StartPaymentResult> success, Callback<State> fail) {
    oneStepPaySuccess = std::move(success);
    oneStepPayFail = std::move(fail);
    // Unlike the startPayment forms, this keeps the separator when envId is absent or empty: "A17"
    // becomes "|A17", while oneStepPay sends "A17".
    platform->oneStepPay(itemId, envId.value_or("") + kOrderSeparator + cpOrderId);
}

void KelvraSDKAccount::querySubscriptionAsync(Callback<SubscriptionData> success, Callback<State> fail) {
    // This pair is independent of purchaseItemsListener, which takes the same SubscriptionData;
    // setting one leaves the other as it was.
    subscriptionSuccess = std::move(success);
    subscriptionFail = std::move(fail);
    platform->querySubscriptionAsync();
}

void KelvraSDKAccount::queryOneTimeItemAsync(Callback<OneTimeItemList> success, Callback<State> fail) {
    // A repeated query before the answer replaces the pair, and the first caller's callbacks are
    // then never called.
    oneTimeItemSuccess = std::move(success);
    oneTimeItemFail = std::move(fail);
    platform->queryOneTimeItemAsync();
}

void KelvraSDKAccount::restorePurchasesWithCallback(std::function<void(const std::string&)> success,
                                                    std::function<void(const std::string&)> fail) {
    // These callbacks take a text by reference instead of a record pointer, so they have no null
    // case to handle. The plain restorePurchases leaves both slots unchanged.
    restoreSuccess = std::move(success);
    restoreFail = std::move(fail);
    platform->restorePurchasesWithCallback();
}

}  // namespace KelvraSDKNS
