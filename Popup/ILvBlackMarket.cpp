/*
 * Draws one offer and sells it. setData stores the offer, its index and the time of the window it
 * came from, and a tap compares these with the store before anything is charged. The sold-out look
 * is read from the store, not kept in the row, so refreshPurchased can be called at any time to
 * bring the row up to date.
 */
#include "Popup/ILvBlackMarket.h"

#include <vector>

#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Game/PrefabCatalog.h"
#include "Helper/CurrencyStore.h"
#include "Helper/PackageRewardService.h"
#include "Helper/QuestManager.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupListPackageReward.h"

namespace Quorin {

void ILvBlackMarket::setData(const BlackMarketPackageItem& item, int index) {
    packageItem = item;
    itemIndex = index;
    showUpTime = BlackMarketStore::getLastShowUpTime();
    rewardType = static_cast<RewardType>(item.rewardType);
    if (ItemNode* node = nodeIconDiamond_Gold.get())
        node->setPositive(item.priceCurrency == static_cast<int>(PriceCurrency::Diamond));
    // The row can be drawn again with another offer, so the old icon goes first; the handle is
    // then cleared in case no prefab is found for the new reward type.
    if (ItemResource* old = rewardIcon.get()) engine::SceneObject::destroy(old->owner());
    rewardIcon = {};
    engine::SceneObject* container = itemResourceContainer.get();
    if (container)
        if (engine::Handle<ItemResource> prefab = PrefabCatalog::getPrefabItemResource(rewardType)) {
            ItemResource* icon = engine::SceneObject::instantiate(*prefab, container);
            icon->alwaysAlignCenter = true;
            icon->setAmount(item.amount);
            icon->setData(item.toPackageItem());
            rewardIcon = icon;
        }
    refreshPurchased();
}

void ILvBlackMarket::refreshPurchased() {
    // A row without an offer yet (index -1) counts as not purchased, so the store is not asked
    // about a negative index.
    const bool purchased = itemIndex >= 0 && BlackMarketStore::isIndexPurchased(itemIndex);
    if (ButtonText* b = buttonPrice.get()) {
        b->setInteractable(!purchased);
        b->setText(NumberFormatter::formatNumber(packageItem.price));
    }
    if (engine::SceneObject* marker = markerSoldOut.get()) marker->setActive(purchased);
}

bool ILvBlackMarket::isOnSale() const {
    // Asked first: a window run out opens the next one here.
    if (BlackMarketStore::checkShowUpTimeLeft() <= 0) return false;
    // Time left alone is not enough: if the row was drawn in one window and the next has since
    // opened, time is left again but the opening times differ.
    if (BlackMarketStore::getLastShowUpTime() != showUpTime) return false;
    // The index must not be negative here, which onClick checks first. A list that has become
    // shorter, or another offer at the same index, means not on sale.
    const std::vector<BlackMarketPackageItem> offers = BlackMarketStore::getListPackageFromCache();
    return itemIndex < static_cast<int>(offers.size()) && offers[static_cast<std::size_t>(itemIndex)] == packageItem;
}

void ILvBlackMarket::onClick() {
    // A row bought already (a second tap before it redrew) sells nothing.
    if (itemIndex < 0 || BlackMarketStore::isIndexPurchased(itemIndex)) {
        refreshPurchased();
        return;
    }
    if (!isOnSale()) {
        if (PopupBlackMarket* popup = PopupBlackMarket::instance(); popup && popup->isActiveAndEnabled())
            popup->refreshMarket();
        return;
    }
    const PackageItem line = packageItem.toPackageItem();
    {
        // Groups the charge, the quest step, the sold mark and the reward into one write.
        engine::PrefStore::Batch batch;
        const auto currency = static_cast<PriceCurrency>(packageItem.priceCurrency);
        // A failed charge leaves before the quest step, the sold mark and the reward, so a player
        // short of the price gets none of them.
        if (currency == PriceCurrency::Diamond && !DiamondCurrency::tryToConsume(packageItem.price)) return;
        if (currency == PriceCurrency::Gold && !GoldCurrency::tryToConsume(packageItem.price)) return;
        QuestManager::onBlackMarketPurchase();
        BlackMarketStore::setPurchasedIndex(itemIndex);
        PackageRewardService::saveReward(line);
    }
    // Shown after the batch's scope has ended, so the purchase is already written when the list
    // opens.
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupListPackageReward(std::vector<PackageItem>{line}, "", false);
    refreshPurchased();
}

}  // namespace Quorin
