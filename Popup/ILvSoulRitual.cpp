/*
 * Draws one level of a soul ritual and handles its purchase and chest claims. setData stores the
 * ritual, level and asset that the button handlers later work on, while ResearchManager keeps the
 * highest bought level and the claimed chests, from which updateUi redraws the row. Both chest
 * buttons lead through the bought check in claimIfBought to claimChest, which pays out. Purchases
 * finish in a callback, so the row may be gone by then.
 */
#include "Popup/ILvSoulRitual.h"

#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Image.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/TriState.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/PackageRewardService.h"
#include "Helper/ResearchManager.h"
#include "Popup/PopupSoulRitual.h"

namespace Quorin {

void ILvSoulRitual::setData(PopupSoulRitual& owner, RitualType type, std::int32_t level,
                            const SoulRitualAsset& ritualAsset) {
    popup = &owner;
    ritualType = type;
    // Must be set before the chest node below is drawn, because isChestFree reads its parity:
    // level 3 shows the free chest, level 4 the premium one.
    id_ = level;
    asset = ritualAsset;
    const std::string iconName = ResearchManager::getSoulRitualIcon(asset);
    for (const auto& icon : listIcon)
        if (icon) icon->sprite = iconName;
    const std::string effect = ResearchManager::getStringResearchEffect(asset);
    for (const auto& text : listTextEffect)
        if (text) text->text = effect;
    if (engine::Text* price = textPrice.get()) price->text = NumberFormatter::formatNumber(asset.pricing.price);
    if (ItemNode* chest = nodeChestFree.get()) chest->setPositive(isChestFree());
    const bool claimed = ResearchManager::isSoulRitualChestClaimed(type, level);
    for (const auto& opened : listNodeChestOpened)
        if (opened) opened->setPositive(claimed);
    const std::string number = std::to_string(level);
    for (const auto& text : listTextNumber)
        if (text) text->text = number;
    // Comes last, since it reads the ritual type and level stored above.
    updateUi();
}

void ILvSoulRitual::updateUi() {
    const std::int32_t bought = ResearchManager::getSoulRitualMaxUnlockedId(ritualType);
    // With level 3 as the highest bought, levels 1 to 3 get State3, level 4 gets State2 and level
    // 5 and up get State1.
    if (ItemNode3* status = nodeStatus.get())
        status->setState(bought >= id_       ? TriState::State3
                         : id_ == bought + 1 ? TriState::State2
                                             : TriState::State1);
    if (ItemNode* number = nodeNumberActive.get()) number->setPositive(bought >= id_);
    // Claimable means bought and not yet claimed; the pass is not considered here, so a bought
    // premium chest animates even without it.
    const bool claimable = bought >= id_ && !ResearchManager::isSoulRitualChestClaimed(ritualType, id_);
    if (engine::Animator* anim = animChestUnlocked.get()) {
        if (claimable) {
            // The animator may have been switched off by an earlier update, so it is enabled
            // before the clip plays.
            anim->setEnabled(true);
            anim->play(std::string(kAnimChestUnlocked));
        } else {
            // Idle is requested while the animator is still enabled, then the animator is switched
            // off.
            anim->play(std::string(kAnimChestIdle), 0);
            anim->setEnabled(false);
        }
    }
    // Even levels never show this marker, however claimable their chest is.
    if (engine::SceneObject* marker = markerClaimFree.get()) marker->setActive(claimable && isChestFree());
}

void ILvSoulRitual::onClickButtonPurchase() {
    const RitualType type = ritualType;
    const std::int32_t level = id_;
    // Levels sell strictly in order: with level 3 as the highest bought, only the row of level 4
    // gets past this check, so a repeated tap on a bought level charges nothing.
    if (!ResearchManager::isSoulRitualUnlocked(type) || ResearchManager::getSoulRitualMaxUnlockedId(type) != level - 1)
        return;
    // The type and level are captured by value and the row by handle, so the callback doesn't
    // depend on the row still existing.
    const engine::Handle<ILvSoulRitual> self(this);
    PackageRewardService::checkToBuyWithPricingNonIap(asset.pricing, [self, type, level] {
        // Stored before the row is looked up: a paid level must be recorded even when its row has
        // been destroyed meanwhile.
        ResearchManager::setSoulRitualMaxIdUnlocked(type, level);
        ILvSoulRitual* row = self.get();
        if (!row) return;
        row->updateUi();
        // The popup is told after the new level is stored and this row redrawn, so it sees the
        // finished purchase.
        if (PopupSoulRitual* owner = row->popup.get()) owner->onItemPurchase(*row);
    });
}

void ILvSoulRitual::onClickToClaimChestFree() {
    // An even level's chest is the premium one, whichever button asked.
    if (!isChestFree()) {
        onClickToClaimChestPremium();
        return;
    }
    claimIfBought();
}

void ILvSoulRitual::claimIfBought() {
    // Shared by the free and premium paths, so neither can pay out a level that isn't bought.
    if (!ResearchManager::isSoulRitualItemUnlocked(ritualType, id_)) {
        if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(kToastNotBought), kToastSeconds);
        return;
    }
    claimChest();
}

void ILvSoulRitual::onClickToClaimChestPremium() {
    // The pass is checked before the level, so without it the dialog appears even on a level not
    // yet bought.
    if (ResearchManager::isRitualPassPurchased(ritualType)) {
        claimIfBought();
        return;
    }
    if (CanvasGlobal* hub = CanvasGlobal::instance())
        hub->showDialogOneButton(std::string(kDialogPassTitle),
                                 StringUtility::FormatString(kDialogPassFormat,
                                                             ResearchManager::getSoulRitualPassName(ritualType)),
                                 std::string(kDialogPassButton));
}

void ILvSoulRitual::claimChest() {
    // Stops a second tap from paying the chest again.
    if (ResearchManager::isSoulRitualChestClaimed(ritualType, id_)) return;
    {
        // The batch spans the grant and the claimed mark, and closes before the row is redrawn.
        engine::PrefStore::Batch batch;
        std::vector<PackageItem> rewards = PackageRewardService::validateListPackageItem({asset.chestReward}, 1);
        // Without a hub to show the popup, the rewards are saved directly, so the chest is marked
        // claimed on either branch.
        if (CanvasGlobal* hub = CanvasGlobal::instance())
            hub->showPopupListPackageReward(std::move(rewards), "", true);
        else
            PackageRewardService::saveReward(rewards);
        ResearchManager::setSoulRitualChestClaimed(ritualType, id_);
    }
    // updateUi doesn't touch the opened nodes, so they are switched here.
    for (const auto& opened : listNodeChestOpened)
        if (opened) opened->setPositive(true);
    updateUi();
}

}  // namespace Quorin
