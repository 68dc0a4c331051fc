#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "KelvraSDK/base/KelvraSDKPlatform.h"
#include "KelvraSDK/bean/AutoLoginResult.h"
#include "KelvraSDK/bean/GenerateTransferCodeResult.h"
#include "KelvraSDK/bean/KelvraSDKDefaults.h"
#include "KelvraSDK/bean/ShopItemResult.h"
#include "KelvraSDK/bean/State.h"
#include "KelvraSDK/bean/SubscriptionData.h"

namespace KelvraSDKNS {

// A stored callback of the account facade. The record is null when the native side's message
// carried an empty text.
template <class T>
using Callback = std::function<void(const T*)>;

// What the native side pushes on its own (after a purchase, or at a query). Called on the main
// thread; a record is null when the message carried an empty text.
class PurchaseItemsListener {
public:
    virtual ~PurchaseItemsListener() = default;
    virtual void getPurchaseItems(const PurchaseItems* purchaseItems) = 0;
    virtual void getOneTimeItems(const OneTimeItemList* oneTimeItemList) = 0;
    virtual void getSubscriptionItems(const SubscriptionData* subscriptionItems) = 0;
};

// The account and payment facade. Each asynchronous operation first writes its success and
// failure callbacks into its own pair of slots, replacing what they held, then makes its platform
// call; the callback receiver later calls whatever the pair holds when the answer arrives. Pairs
// are never cleared, so a late or repeated answer reaches the pair stored at that time; the four
// startPayment forms share one pair and the two oneStepPay forms another. Nothing is checked and
// nothing waits for the SDK's initialization; platform errors (off the device, every call) reach
// the caller as engine::NativeCallError, after the slots were written. Main thread only.
class KelvraSDKAccount {
public:
    // Between the environment id and the game's order id in a payment's order text.
    static constexpr const char* kOrderSeparator = "|";

    // The one facade, over the one platform object.
    static KelvraSDKAccount& instance();
    explicit KelvraSDKAccount(KelvraSDKPlatform* platform) : platform(platform) {}

    void SignOut(Callback<SignOutResult> success, Callback<State> failed);
    void autoLoginAsync(bool needGooglePlay, Callback<AutoLoginResult> success, Callback<State> fail);
    void checkLoginAsync(Callback<CheckLoginResult> success, Callback<State> fail);
    void loginWithTypeAsync(LoginType loginType, Callback<LoginResult> success, Callback<State> fail);
    void bindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success, Callback<State> fail);
    void unbindWithTypeAsync(LoginType loginType, Callback<UserInfoResult> success, Callback<State> fail);
    void getUserInfoAsync(Callback<UserInfoResult> success, Callback<State> fail);
    void GetBindTransferCode(Callback<GetBindTransferCodeResult> success, Callback<State> fail);
    void GenerateTransferCode(Callback<GenerateTransferCodeResult> success, Callback<State> fail);
    void BindTransferCode(const std::string& transferCode, Callback<BindTransferCodeResult> success,
                          Callback<State> fail);
    void BindTransferCodeAndReLogin(const std::string& transferCode, Callback<LoginResult> success,
                                    Callback<State> fail);
    void getShopItemsAsync(Callback<ShopItemResult> success, Callback<State> fail);
    // The order text is envId, kOrderSeparator and cpOrderId when envId is given and not empty,
    // else cpOrderId; no extraInfo sends an empty map.
    void startPaymentWithEnvIdAndExtraInfo(const std::string& itemId, const std::string& cpOrderId,
                                           const std::optional<std::string>& envId,
                                           const std::optional<TextMap>& extraInfo,
                                           Callback<StartPaymentResult> success, Callback<State> fail);
    void startPayment(const std::string& itemId, const std::string& cpOrderId, Callback<StartPaymentResult> success,
                      Callback<State> fail);
    void startPaymentWithExtraInfo(const std::string& itemId, const std::string& cpOrderId,
                                   const std::optional<TextMap>& extraInfo, Callback<StartPaymentResult> success,
                                   Callback<State> fail);
    void startPaymentWithEnvId(const std::string& itemId, const std::string& cpOrderId,
                               const std::optional<std::string>& envId, Callback<StartPaymentResult> success,
                               Callback<State> fail);
    void oneStepPay(const std::string& itemId, const std::string& cpOrderId, Callback<StartPaymentResult> success,
                    Callback<State> fail);
    // Always envId (none counts as empty), kOrderSeparator and cpOrderId.
    void oneStepPayWithEnvId(const std::string& itemId, const std::string& cpOrderId,
                             const std::optional<std::string>& envId, Callback<StartPaymentResult> success,
                             Callback<State> fail);
    void querySubscriptionAsync(Callback<SubscriptionData> success, Callback<State> fail);
    void queryOneTimeItemAsync(Callback<OneTimeItemList> success, Callback<State> fail);
    // Makes no native call on this platform: the pair is called only if the native side sends a
    // restore result of its own accord.
    void restorePurchasesWithCallback(std::function<void(const std::string&)> success,
                                      std::function<void(const std::string&)> fail);

    void setIPurchaseItemsListener(PurchaseItemsListener* listener) { purchaseItemsListener = listener; }
    void setTransactionStatusListener(Callback<State> listener) { transactionStatusListener = std::move(listener); }

    bool isLogin() { return platform->isLogin(); }
    std::int64_t getGameAccountId() { return platform->getGameAccountId(); }
    std::optional<std::string> getSessionToken() { return platform->getSessionToken(); }
    std::optional<ShopItemResult> getShopItems() { return platform->getShopItems(); }
    void Logout() { platform->Logout(); }
    void consumeItem(std::int64_t gameOrderId) { platform->consumeItem(gameOrderId); }
    void restorePurchases() { platform->restorePurchases(); }

    KelvraSDKPlatform* const platform;

    // The slots, read by the callback receiver.
    Callback<SignOutResult> signOutSuccess;
    Callback<State> signOutFail;
    Callback<AutoLoginResult> autoLoginSuccess;
    Callback<State> autoLoginFail;
    Callback<CheckLoginResult> checkLoginSuccess;
    Callback<State> checkLoginFail;
    Callback<LoginResult> loginSuccess;
    Callback<State> loginFail;
    Callback<UserInfoResult> bindSuccess;
    Callback<State> bindFail;
    Callback<UserInfoResult> unbindSuccess;
    Callback<State> unbindFail;
    Callback<UserInfoResult> userInfoSuccess;
    Callback<State> userInfoFail;
    Callback<GetBindTransferCodeResult> getBindTransferCodeSuccess;
    Callback<State> getBindTransferCodeFail;
    Callback<GenerateTransferCodeResult> generateTransferCodeSuccess;
    Callback<State> generateTransferCodeFail;
    Callback<BindTransferCodeResult> bindTransferCodeSuccess;
    Callback<State> bindTransferCodeFail;
    Callback<LoginResult> reLoginSuccess;
    Callback<State> reLoginFail;
    Callback<ShopItemResult> shopItemsSuccess;
    Callback<State> shopItemsFail;
    Callback<StartPaymentResult> startPaymentSuccess;
    Callback<State> startPaymentFail;
    Callback<StartPaymentResult> oneStepPaySuccess;
    Callback<State> oneStepPayFail;
    Callback<State> transactionStatusListener;
    PurchaseItemsListener* purchaseItemsListener = nullptr;
    std::function<void(const std::string&)> restoreSuccess;
    std::function<void(const std::string&)> restoreFail;
    Callback<SubscriptionData> subscriptionSuccess;
    Callback<State> subscriptionFail;
    Callback<OneTimeItemList> oneTimeItemSuccess;
    Callback<State> oneTimeItemFail;
};

}  // namespace KelvraSDKNS
