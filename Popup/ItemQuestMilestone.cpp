/*
 * Binds a milestone to its chest on the quest panel, shows its state and grants its reward once.
 * setData finds the milestone's position in the panel's list, and that index together with the
 * panel's cycle is the key for reading and writing the claimed mark. updateUi works from the
 * panel's completedCount, while the claim counts again with countCompletedInStore before it
 * writes.
 */
#include "Popup/ItemQuestMilestone.h"

#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/PrefabCatalog.h"
#include "Helper/PackageRewardService.h"
#include "Popup/PanelQuest.h"

namespace Quorin {

void ItemQuestMilestone::setData(const QuestMilestone& questMilestone, PanelQuest* panelQuest) {
    milestone_ = questMilestone;
    panel_ = panelQuest;
    hasData_ = true;
    index_ = -1;
    if (panelQuest) {
        const auto& list = panelQuest->listQuestMilestone();
        // Matched by address, so the caller must pass an element of the panel's own list; an equal
        // copy leaves the index at -1.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (&list[i] == &questMilestone) {
                index_ = static_cast<std::int32_t>(i);
                break;
            }
    }
    // Removes the earlier icon, so a chest given new data does not show two.
    if (reward_) engine::SceneObject::destroy(reward_->owner());
    reward_ = {};
    engine::SceneObject* container = itemResourceContainer.get();
    if (engine::Handle<ItemResource> original = PrefabCatalog::getPrefabItemResource(questMilestone.reward.rewardType);
        original && container) {
        ItemResource* icon = engine::SceneObject::instantiate(*original, container);
        icon->owner()->setAnchoredPosition({0, 0});
        icon->setData(questMilestone.reward);
        icon->setAmount(questMilestone.reward.amount);
        // Its touches can be let through to the chest's claim.
        if (!icon->canvasGroup) icon->canvasGroup = icon->owner()->addComponent<engine::CanvasGroup>();
        reward_ = icon;
    }
}

TimedCycle ItemQuestMilestone::cycle() const {
    const PanelQuest* panel = panel_.get();
    // Daily is also the answer when the panel is gone.
    return panel ? panel->timedCycle : TimedCycle::Daily;
}

void ItemQuestMilestone::updateUi() {
    const PanelQuest* panel = panel_.get();
    isClaimed_ = QuestManager::isClaimedMilestone(cycle(), index_);
    // Reaching the points exactly is enough: with 3 required, 3 completed quests are ready and 2
    // are not. Without a panel the chest is not ready.
    isReadyToClaim_ = !isClaimed_ && panel && panel->completedCount() >= milestone_.requiredPoints;
    if (ItemNode* node = nodeReadyClaim.get()) node->setPositive(isReadyToClaim_);
    if (engine::SceneObject* marker = markerClaimed.get()) marker->setActive(isClaimed_);
    // The icon takes touches itself except while the chest is ready, when they are left to the
    // claim.
    if (ItemResource* reward = reward_.get()) reward->setInteractable(!isReadyToClaim_);
}

void ItemQuestMilestone::onClickButtonClaim() {
    // A quick exit on the looks; the store check inside the batch is what decides.
    if (engine::SceneObject* marker = markerClaimed.get(); marker && marker->activeSelf()) return;
    const PanelQuest* panel = panel_.get();
    if (!hasData_ || !panel) return;
    {
        engine::PrefStore::Batch batch;
        // The store's word: claimed (or a closed period), or the points not reached any more.
        if (QuestManager::isClaimedMilestone(cycle(), index_) ||
            panel->countCompletedInStore() < milestone_.requiredPoints) {
            updateUi();
            return;
        }
        QuestManager::setClaimedMilestone(cycle(), index_);
        // The mark is read back before anything is granted: if the write did not take, a reward
        // given here could be claimed again.
        if (!QuestManager::isClaimedMilestone(cycle(), index_)) {
            updateUi();
            return;
        }
        if (engine::SceneObject* marker = markerClaimed.get()) marker->setActive(true);
        const std::vector<PackageItem> reward = PackageRewardService::validateListPackageItem({milestone_.reward}, 1);
        if (CanvasGlobal* hub = CanvasGlobal::instance())
            hub->showPopupListPackageReward(reward, "", true);
        else
            PackageRewardService::saveReward(reward);
        EventBus::TriggerEvent(OnQuestClaimed{});
    }
    CheckNotificationEvent::trigger();
}

}  // namespace Quorin
