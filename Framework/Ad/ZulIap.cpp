/*
 * Turns the store's answers into purchase events, with PrefStore as the memory that outlives a
 * restart. buyProduct stores the pending product and numbers the payment, whose callbacks log,
 * mark it answered or fail it; the goods come separately through the listener methods
 * getPurchaseItems, getOneTimeItems and getSubscriptionItems. Pushed orders pass through
 * grantOrder and then consumeOnceCommitted, in that order, while the other two kinds end in
 * succeedPending. The pending product, the payment number and the received lists are static, so
 * callbacks that use just these need no live component.
 */
#include "Framework/Ad/ZulIap.h"

#include <algorithm>
#include <exception>

#include "Engine/Log.h"
#include "Engine/NativeBridge.h"
#include "Engine/PrefStore.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "ZulIap";

KelvraSDKNS::KelvraSDKAccount& account() { return KelvraSDKNS::KelvraSDKAccount::instance(); }

void onQueryFailed(const KelvraSDKNS::State* state) {
    engine::Log::warning(kLogTopic, "query failed: " + (state ? state->msg : std::string()));
}

}  // namespace

std::optional<std::string> ZulIap::pendingProductId() {
    std::string pid = engine::PrefStore::getString(kPendingProductKey, "");
    if (pid.empty()) return std::nullopt;
    return pid;
}

// Saves at once, and an empty id removes the key just as none does. succeedPending and grantOrder
// call it inside a batch, which ties the clearing to the grant.
void ZulIap::setPendingProductId(const std::optional<std::string>& pid) {
    if (pid && !pid->empty())
        engine::PrefStore::setString(kPendingProductKey, *pid);
    else
        engine::PrefStore::deleteKey(kPendingProductKey);
    engine::PrefStore::save();
}

void ZulIap::succeedPending() {
    engine::PrefStore::Batch batch;
    setPendingProductId(std::nullopt);
    PurchaseSuccessEvent::trigger();
}

// The key's presence counts, not the stored 1. With one key per order, the same order pushed
// twice, even within one list, is granted once.
bool ZulIap::isOrderGranted(std::int64_t gameOrderId) {
    return engine::PrefStore::hasKey(kGrantedOrderPrefix + std::to_string(gameOrderId));
}

void ZulIap::grantOrder(const KelvraSDKNS::UnconsumeItem& item, PackageType type) {
    const bool isPending = pendingProductId() == item.itemId;
    // The last purchase's record names what it unlocks (a tower pack's tower); another order of a
    // known product is granted as its package.
    PackagePurchaseRecord record = PurchaseManager::getCachedPurchasingGood();
    if (record.packageType != type) record = PackagePurchaseRecord(type, 0, 0);
    {
        // The batch's scope ends before consumeOnceCommitted runs: that check needs a finished
        // commit, so its call must stay outside these braces.
        engine::PrefStore::Batch batch;
        engine::PrefStore::setInt(kGrantedOrderPrefix + std::to_string(item.gameOrderId), 1);
        if (isPending) setPendingProductId(std::nullopt);
        PurchaseSuccessEvent::trigger(record.packageType, record.itemId);
        engine::PrefStore::save();
    }
    consumeOnceCommitted(item.gameOrderId);
}

void ZulIap::consumeOnceCommitted(std::int64_t gameOrderId) {
    // A consumed order is never pushed again: consuming a grant that a restart would lose loses it.
    if (!engine::PrefStore::save() || engine::PrefStore::hasUnsavedChanges()) {
        engine::Log::report(engine::Log::Level::Error, kLogTopic,
                            "grant of order " + maskedOrderId(gameOrderId) + " not saved: left with the store");
        // The order stays unconsumed in the store. On a later push isOrderGranted decides: with
        // the key still staged the save is tried again, and after a restart without the key the
        // order is granted anew.
        return;
    }
    try {
        account().consumeItem(gameOrderId);
    } catch (const engine::NativeCallError& e) {
        engine::Log::warning(kLogTopic, "consume " + maskedOrderId(gameOrderId) + " refused: " + e.what());
    }
}

// Ends a pending purchase once, as clearing the product makes a repeated call return early. With
// payment 4 under way, a late refusal of payment 3 stops at the first check and leaves the product
// of 4 alone.
void ZulIap::failPayment(std::uint64_t payment) {
    if (payment != lastPayment_) return;
    const std::optional<std::string> pid = pendingProductId();
    if (!pid) return;
    // The id was copied above because the event needs it after the key is gone. Clearing before
    // the event also keeps a product that a handler buys from being wiped.
    setPendingProductId(std::nullopt);
    EventBus::TriggerEvent(PurchaseFailedEvent(*pid));
}

std::string ZulIap::maskedOrderId(std::int64_t gameOrderId) {
    const std::string text = std::to_string(gameOrderId);
    return "…" + text.substr(text.size() > 4 ? text.size() - 4 : 0);
}

// The first one serves the run; a copy made when the first scene loads again stays idle.
void ZulIap::onCreate() {
    if (instance_) return;
    instance_ = engine::Handle<ZulIap>(this);
    lastPaymentAnswered_ = false;  // a new run: no payment of it has answered
}

void ZulIap::onFirstFrame() {
    if (instance_.get() == this) startRoutine(startDelayed(this));
}

void ZulIap::onDestroy() {
    // The facade keeps a plain pointer: it must not outlive us.
    if (account().purchaseItemsListener == this) account().setIPurchaseItemsListener(nullptr);
    // An idle copy that is destroyed must not clear the serving one's handle.
    if (instance_.get() == this) instance_ = {};
}

// Registers the listener before the login and the queries, so that a push arriving during them
// finds it. One try block covers the three queries: the first refused call skips the rest.
engine::Routine ZulIap::startDelayed(ZulIap* self) {
    co_await engine::wait::seconds(kStartDelay);
    account().setIPurchaseItemsListener(self);
    self->tryLogin();
    // Answers may arrive after the component is destroyed; the handle then yields null and the
    // lambda does nothing. The shop list goes to a static and needs no handle.
    engine::Handle<ZulIap> handle(self);
    try {
        account().getShopItemsAsync(
            [](const KelvraSDKNS::ShopItemResult* result) {
                shopItems = result ? result->items : std::vector<KelvraSDKNS::ShopItem>{};
            },
            onQueryFailed);
        account().querySubscriptionAsync(
            [handle](const KelvraSDKNS::SubscriptionData* data) {
                if (ZulIap* iap = handle.get()) iap->getSubscriptionItems(data);
            },
            onQueryFailed);
        account().queryOneTimeItemAsync(
            [handle](const KelvraSDKNS::OneTimeItemList* list) {
                if (ZulIap* iap = handle.get()) iap->getOneTimeItems(list);
            },
            onQueryFailed);
    } catch (const engine::NativeCallError& e) {
        engine::Log::warning(kLogTopic, std::string("no store: ") + e.what());
    }
}

// Each failed login starts retryLoginDelayed, which waits and calls this again, with no limit on
// the attempts.
void ZulIap::tryLogin() {
    engine::Handle<ZulIap> self(this);
    try {
        account().autoLoginAsync(
            false,
            [](const KelvraSDKNS::AutoLoginResult* result) {
                engine::Log::info(kLogTopic, "logged in: " + std::to_string(result ? result->gameAccountId : 0));
            },
            [self](const KelvraSDKNS::State* state) {
                engine::Log::warning(kLogTopic, "login failed: " + (state ? state->msg : std::string()));
                if (ZulIap* iap = self.get()) iap->startRoutine(retryLoginDelayed(iap));
            });
    } catch (const engine::NativeCallError& e) {
        // No platform to log in to: retrying cannot help.
        engine::Log::warning(kLogTopic, std::string("no login: ") + e.what());
    }
}

engine::Routine ZulIap::retryLoginDelayed(ZulIap* self) {
    co_await engine::wait::realSeconds(kLoginRetryDelay);
    self->tryLogin();
}

void ZulIap::buyProduct(const std::string& pid) {
    // Stored before the payment starts, so that a callback or a restart already finds it; it
    // replaces an earlier pending product.
    setPendingProductId(pid);
    // Captured by value, the number tells each callback which payment it belongs to: once payment
    // 5 starts, an answer to 4 no longer sets the flag.
    const std::uint64_t payment = ++lastPayment_;
    lastPaymentAnswered_ = false;
    engine::Log::info(kLogTopic, "buy: " + pid);
    try {
        account().startPayment(
            pid, "",
            [payment](const KelvraSDKNS::StartPaymentResult* result) {
                engine::Log::info(kLogTopic, "payment started: " + maskedOrderId(result ? result->gameOrderId : 0));
                if (payment == lastPayment_) lastPaymentAnswered_ = true;
            },
            [payment](const KelvraSDKNS::State* state) {
                engine::Log::warning(kLogTopic, "payment refused: " + (state ? state->msg : std::string()));
                failPayment(payment);
            });
    } catch (const engine::NativeCallError& e) {
        engine::Log::warning(kLogTopic, std::string("payment refused: ") + e.what());
        failPayment(payment);
    }
}

// Handles the push order by order, so one left unconsumed does not hold up the rest. A new run
// starts with lastPaymentAnswered_ false, so a push that lacks a product left pending by an
// earlier run does not fail it.
void ZulIap::getPurchaseItems(const KelvraSDKNS::PurchaseItems* purchaseItems) {
    if (!purchaseItems) return;
    for (const KelvraSDKNS::UnconsumeItem& item : purchaseItems->unconsumeItems) {
        if (isOrderGranted(item.gameOrderId)) {
            consumeOnceCommitted(item.gameOrderId);
            continue;
        }
        const PackageType type = PurchaseManager::packageTypeOf(item.itemId);
        if (type == PackageType::None) {
            // Not ours to grant, so not ours to consume: the store keeps it.
            engine::Log::report(engine::Log::Level::Warning, kLogTopic,
                                "order " + maskedOrderId(item.gameOrderId) + " of unknown product " + item.itemId +
                                    " left unconsumed");
            continue;
        }
        // Granting clears the pending product when this order is for it, so the check after the
        // loop finds a product still pending only if no order here settled it.
        grantOrder(item, type);
    }
    // Paid (its answer came) and not delivered: the payment did not go through.
    if (const std::optional<std::string> pid = pendingProductId();
        pid && lastPaymentAnswered_ && isConsumableProduct(*pid))
        failPayment(lastPayment_);
}

void ZulIap::getOneTimeItems(const KelvraSDKNS::OneTimeItemList* oneTimeItemList) {
    if (!oneTimeItemList) return;
    oneTimeItems = oneTimeItemList->oneTimeItems;
    for (const KelvraSDKNS::OneTimeItem& item : oneTimeItems) {
        PurchaseManager::setPurchasedOneTimeProduct(item.itemId);
        if (pendingProductId() == item.itemId) succeedPending();
    }
    // Before the shop list arrives isOneTimeProduct is false, so an early answer cannot fail a
    // stored pending product.
    const std::optional<std::string> pid = pendingProductId();
    if (pid && isOneTimeProduct(*pid) &&
        std::none_of(oneTimeItems.begin(), oneTimeItems.end(), [&](const auto& i) { return i.itemId == *pid; }))
        failPayment(lastPayment_);
}

void ZulIap::getSubscriptionItems(const KelvraSDKNS::SubscriptionData* data) {
    if (!data) return;
    subscriptionItems = data->subscriptionItems;
    for (const KelvraSDKNS::SubscriptionItem& item : subscriptionItems) {
        PurchaseManager::setPurchasedSubscription(item.itemId, item.isSubscribed);
        if (item.isSubscribed && pendingProductId() == item.itemId) succeedPending();
    }
}

// The pointer refers into shopItems and is valid until that list is replaced, so use it at once
// rather than keep it.
const KelvraSDKNS::ShopItem* ZulIap::getShopItem(const std::string& pid) {
    if (!shopItems) return nullptr;
    for (const KelvraSDKNS::ShopItem& item : *shopItems)
        if (item.itemId == pid) return &item;
    return nullptr;
}

bool ZulIap::isConsumableProduct(const std::string& pid) {
    if (pid.empty()) return false;
    if (!shopItems || shopItems->empty()) return true;
    const KelvraSDKNS::ShopItem* item = getShopItem(pid);
    return item && item->itemType == kItemTypeConsumable;
}

bool ZulIap::isOneTimeProduct(const std::string& pid) {
    if (pid.empty()) return false;
    const KelvraSDKNS::ShopItem* item = getShopItem(pid);
    return item && item->itemType == kItemTypeOneTime;
}

bool ZulIap::isSubscribedTo(const std::string& pid) {
    // Until a non-empty list has arrived, PurchaseManager's record answers instead.
    if (subscriptionItems.empty()) return PurchaseManager::isSubscriptionProductPurchased(pid);
    for (const auto& item : subscriptionItems)
        if (item.itemId == pid) return item.isSubscribed;
    return false;  // subscriptions known, this one not among them
}

void ZulIap::querySubscription(std::function<void()> successCallback) {
    engine::Handle<ZulIap> self(this);
    try {
        account().querySubscriptionAsync(
            [successCallback = std::move(successCallback)](const KelvraSDKNS::SubscriptionData* data) {
                // Replaces the list and no more: unlike getSubscriptionItems, it neither updates
                // PurchaseManager nor completes a pending purchase. A null answer empties the
                // list, and the callback still runs.
                subscriptionItems = data ? data->subscriptionItems : std::vector<KelvraSDKNS::SubscriptionItem>{};
                if (successCallback) successCallback();
            },
            onQueryFailed);
    } catch (const engine::NativeCallError& e) {
        engine::Log::warning(kLogTopic, std::string("no store: ") + e.what());
    }
}

void ZulIap::restorePurchases() {
    try {
        account().restorePurchases();
    } catch (const engine::NativeCallError& e) {
        engine::Log::warning(kLogTopic, std::string("no restore: ") + e.what());
    }
}

}  // namespace Quorin
