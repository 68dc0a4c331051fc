/*
 * Binds a tower asset to its row and turns taps into previewing, buying or equipping. setData
 * rebuilds the name and model, then updateUi works out the visible buttons from the level data and
 * current pick in TowerManager. A tap on an owned tower, a completed payment and a matching store
 * purchase can all lead to equip, which hands the asset to the open PopupTower and selects the
 * row. The selection is one static handle shared by the rows, so selecting a row first clears the
 * previous one's frame.
 */
#include "Popup/ILvTower.h"

#include <utility>

#include "Engine/Button.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ad/PackagePurchaseRecord.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Game/PrefabCatalog.h"
#include "Helper/PackageRewardService.h"
#include "Helper/TowerManager.h"
#include "Popup/PopupTower.h"

namespace Quorin {

void ILvTower::setData(std::shared_ptr<TowerAsset> asset) {
    towerAsset = std::move(asset);
    if (!towerAsset) return;
    if (engine::Text* text = textName.get()) text->text = towerAsset->displayName;
    // The handle is emptied between destroying the old model and looking up the new prefab, so a
    // tower without a prefab shows no model rather than keeping a stale handle.
    if (engine::SceneObject* shown = model_.get()) engine::SceneObject::destroy(shown);
    model_ = {};
    if (engine::Handle<engine::SceneObject> original = PrefabCatalog::getPrefabTower(towerAsset->id))
        model_ = engine::SceneObject::instantiate(*original, modelContainer ? modelContainer.get() : owner());
    updateUi();
    if (TowerManager::sCurrentPick && TowerManager::sCurrentPick->isPickedUp(towerAsset->id)) select();
}

void ILvTower::updateUi() {
    if (!towerAsset) return;
    // Missing level data counts as not owned, so the row then offers its price.
    ownedTower = TowerManager::sLevel && TowerManager::sLevel->isOwned(towerAsset->id);
    const bool picked = TowerManager::sCurrentPick && TowerManager::sCurrentPick->isPickedUp(towerAsset->id);
    const PackagePricing& pricing = towerAsset->pricing;
    if (engine::Button* b = buttonSelect.get()) {
        b->owner()->setActive(ownedTower);
        // The equipped tower keeps its button on view but cannot be tapped again.
        b->setInteractable(ownedTower && !picked);
    }
    const auto show = [](const engine::Handle<ButtonText>& b, bool shown) {
        if (b) b->owner()->setActive(shown);
    };
    show(buttonBuyGold, !ownedTower && pricing.priceCurrency == PriceCurrency::Gold);
    show(buttonBuyDiamond, !ownedTower && pricing.priceCurrency == PriceCurrency::Diamond);
    show(buttonBuyIap, !ownedTower && pricing.isPricingIap());
    if (ownedTower) return;
    if (pricing.isPricingIap()) {
        if (ButtonText* b = buttonBuyIap.get()) b->setText(PurchaseManager::getFormattedLocalizedPrice(PackageType::EternalTower));
    } else {
        const std::string price = NumberFormatter::formatNumber(pricing.price);
        // Both labels can take the same number because at most one of the two buttons is active:
        // an unowned tower costing 500 gold shows the gold button and hides the diamond one.
        if (ButtonText* b = buttonBuyGold.get()) b->setText(price);
        if (ButtonText* b = buttonBuyDiamond.get()) b->setText(price);
    }
}

void ILvTower::select() {
    // Clearing comes before lighting, so selecting the same row twice still ends with its frame
    // on; the reverse order would leave it dark.
    if (ILvTower* previous = selectedItem_.get())
        if (engine::SceneObject* frame = previous->frameSelecting.get()) frame->setActive(false);
    selectedItem_ = this;
    if (engine::SceneObject* frame = frameSelecting.get()) frame->setActive(true);
}

void ILvTower::onClickToPreview() {
    if (!towerAsset) return;
    if (TowerManager::sLevel && TowerManager::sLevel->isOwned(towerAsset->id)) {
        equip();
        return;
    }
    if (PopupTower* popup = PopupTower::instance()) popup->updateTextEffect(*towerAsset);
    select();
}

void ILvTower::onClickButtonEquip() { equip(); }

void ILvTower::equip() {
    if (!towerAsset) return;
    if (PopupTower* popup = PopupTower::instance()) popup->equipTower(*towerAsset);
    select();
}

void ILvTower::onClickButtonBuy() {
    if (!towerAsset || !TowerManager::sLevel || TowerManager::sLevel->isOwned(towerAsset->id)) return;
    if (towerAsset->pricing.isPricingIap()) {
        PurchaseManager::buyProduct(PackagePurchaseRecord(towerAsset->packageType, towerAsset->id, 0));
        return;
    }
    // The callback holds the id by value and a handle instead of this: if the row is gone when
    // payment succeeds, ownership is still recorded and just the equipping is skipped.
    const engine::Handle<ILvTower> self(this);
    const std::int32_t id = towerAsset->id;
    PackageRewardService::checkToBuyWithPricingNonIap(towerAsset->pricing, [self, id] {
        if (TowerManager::sLevel) TowerManager::sLevel->setOwned(id);
        if (ILvTower* row = self.get()) row->equip();
    });
}

void ILvTower::OnEvent(PurchaseSuccessEvent e) {
    // Towers without a package of their own share None, which is no purchase of theirs.
    if (!towerAsset || e.packageType == PackageType::None || e.packageType != towerAsset->packageType) return;
    if (owner()->activeInHierarchy()) startRoutine(equipNextFrame(this));
}

engine::Routine ILvTower::equipNextFrame(ILvTower* self) {
    co_await engine::wait::nextFrame();
    self->equip();
}

}  // namespace Quorin
