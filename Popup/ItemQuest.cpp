/*
 * Fills a quest row from its asset and pays out a tap on the claim button. setData keeps the asset
 * and ends in updateUi, which derives the claimed and ready flags, the button state and the
 * progress bar from a single snapshot. The claim does not rely on those flags: it asks
 * QuestManager to write the mark first, and repaints from the snapshot that call returns.
 */
#include "Popup/ItemQuest.h"

#include <algorithm>

#include "AssetData/Vocabulary/EnumNames.h"
#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/PrefabCatalog.h"
#include "Helper/PackageRewardService.h"
#include "Helper/QuestManager.h"

namespace Quorin {

// A null asset replaces the earlier one but leaves the widgets as they were; updateUi and the
// claim then return at once.
void ItemQuest::setData(std::shared_ptr<QuestAsset> questAsset) {
    questAsset_ = std::move(questAsset);
    if (!questAsset_) return;
    if (engine::Text* title = textTitle.get()) title->text = questAsset_->title;
    if (engine::Text* description = textDescription.get()) description->text = questAsset_->description;
    if (ButtonText* button = buttonClaim.get()) button->setText(NumberFormatter::formatNumber(questAsset_->packageItem.amount));
    if (engine::Image* icon = iconReward.get()) icon->sprite = PrefabCatalog::getSpriteRewardIcon(questAsset_->packageItem.rewardType);
    updateUi();
}

void ItemQuest::updateUi(std::optional<RewardSnapshot> snapshot) {
    if (!questAsset_) return;
    const RewardSnapshot s = snapshot ? *snapshot : QuestManager::getRewardSnapshot(questAsset_->timedInfo.rewardId);
    isClaimed_ = QuestManager::isClaimed(s);
    isReadyClaim_ = QuestManager::isReadyClaim(s);
    if (ButtonText* button = buttonClaim.get()) button->setInteractable(isReadyClaim_ || isClaimed_);
    if (TweenAnimation* animation = animationDone.get()) {
        if (isReadyClaim_) {
            // Repeated refreshes of a ready quest must not rewind an animation that is already
            // playing.
            if (!animation->isActive()) animation->restart();
        } else {
            animation->kill();
        }
    }
    if (engine::SceneObject* marker = markerDone.get()) marker->setActive(isClaimed_);
    const std::int32_t limit = questAsset_->timedInfo.stepLimit;
    const std::int32_t target = std::max(limit - 1, 0);
    // The counter's last step is left out of the target. With a limit of 6 the bar runs to 5: 6
    // available gives 0/5, 3 gives 3/5, and both 1 and 0 give 5/5.
    const std::int32_t progress = std::clamp(limit - s.availableCount, 0, target);
    if (SliderText* bar = progressBar.get()) {
        // A limit of 1 or less makes the target 0; the bar is then full instead of dividing by
        // zero.
        bar->setValue(target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f);
        bar->setText(StringUtility::FormatString(kProgressFormat, progress, target));
    }
}

void ItemQuest::onClickButtonClaim() {
    if (!questAsset_) return;
    const TimedRewardId id = questAsset_->timedInfo.rewardId;
    {
        // The mark, the weekly steps and the reward: one commit, all or nothing.
        engine::PrefStore::Batch batch;
        // No snapshot means the claim was refused, so the return comes before any weekly step or
        // reward is written.
        const std::optional<RewardSnapshot> claimed = QuestManager::setQuestRewardClaimed(id);
        if (!claimed) {
            updateUi();
            return;
        }
        if (questAsset_->timedInfo.timedCycle == TimedCycle::Daily)
            for (TimedRewardId weekly : {TimedRewardId::QwCompleteQd6, TimedRewardId::QwCompleteQd14,
                                         TimedRewardId::QwCompleteQd20})
                QuestManager::countStepForQuest(weekly, 1);
        updateUi(claimed);
        if (engine::SceneObject* marker = markerDone.get()) marker->setActive(true);
        EventBus::TriggerEvent(OnQuestClaimed{});
        const std::vector<PackageItem> reward =
            PackageRewardService::validateListPackageItem({questAsset_->packageItem}, 1);
        // With no hub the reward is saved directly, still inside the batch that holds the mark.
        if (CanvasGlobal* hub = CanvasGlobal::instance())
            hub->showPopupListPackageReward(reward, "", true);
        else
            PackageRewardService::saveReward(reward);
    }
    // Raised after the batch's scope has closed, unlike OnQuestClaimed, which goes out inside it.
    CheckNotificationEvent::trigger();
}

}  // namespace Quorin
