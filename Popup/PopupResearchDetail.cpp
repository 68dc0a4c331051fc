/*
 * setData copies the node's info and fills the screen from that copy. A purchase checks the copy
 * and the manager, pays, and in the callback records the research before updating whichever of
 * this popup and the research tree still exist.
 */
#include "Popup/PopupResearchDetail.h"

#include <string>

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/PackageRewardService.h"
#include "Helper/ResearchManager.h"
#include "Popup/PopupTraitResearch.h"

namespace Quorin {

void PopupResearchDetail::setData(const ResearchInfo& info) {
    researchInfo = info;
    const ResearchAsset& asset = researchInfo.asset;
    if (engine::Image* image = icon.get()) image->sprite = ResearchManager::getHeroResearchIcon(asset);
    if (engine::Text* text = textEffect.get()) text->text = ResearchManager::getStringResearchEffect(asset);
    if (engine::Text* text = textPrice.get()) text->text = NumberFormatter::formatNumber(asset.pricing.price);
    const PriceCurrency currency = asset.pricing.priceCurrency;
    // At most one currency icon shows; any other currency hides all three.
    if (engine::SceneObject* o = currencyGold.get()) o->setActive(currency == PriceCurrency::Gold);
    if (engine::SceneObject* o = currencyMagicRune.get()) o->setActive(currency == PriceCurrency::MagicRune);
    if (engine::SceneObject* o = currencyTimeRune.get()) o->setActive(currency == PriceCurrency::TimeRune);
    const bool parent = researchInfo.isParentUnlocked;
    if (engine::SceneObject* o = CoverLocked.get()) o->setActive(!parent);
    if (engine::Text* text = textInfor.get()) {
        text->text = std::string(kTextInfor);
        text->owner()->setActive(!parent);
    }
    // Three states: inactive while the parent is locked, positive when the node can be bought,
    // negative once it is researched.
    if (ItemNode* node = nodeButtonResearch.get()) {
        if (!parent)
            node->setInactive();
        else
            node->setPositive(!ResearchManager::isTraitResearchUnlocked(researchInfo.researchType, researchInfo.id));
    }
}

void PopupResearchDetail::onClickButtonResearch() {
    const ResearchType type = researchInfo.researchType;
    const std::int32_t id = researchInfo.id;
    // The parent's state is the one given to setData, while the node's own state is asked afresh,
    // so a second tap after a purchase does not pay again.
    if (!researchInfo.isParentUnlocked || ResearchManager::isTraitResearchUnlocked(type, id)) return;
    const engine::Handle<PopupResearchDetail> self(this);
    // The callback takes the type and id by value and the popup by handle, so the research is
    // recorded even if the popup has gone by then.
    PackageRewardService::checkToBuyWithPricingNonIap(researchInfo.asset.pricing, [self, type, id] {
        ResearchManager::setTraitResearchUnlocked(type, id);
        if (PopupResearchDetail* popup = self.get())
            if (ItemNode* node = popup->nodeButtonResearch.get()) node->setPositive(false);
        // The tree is looked up by type and may not be open; if it is, it redraws to show the new
        // state.
        if (PopupTraitResearch* tree = PopupTraitResearch::instance(type)) tree->updateUiOnResearched();
    });
}

}  // namespace Quorin
