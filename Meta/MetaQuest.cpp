/*
 * Counts what the player can claim and switches the button's shine by the result. Each refresh
 * counts from scratch in two passes: the quests give the ready ones and the points per cycle, then
 * the milestones are compared with those points, so the quest pass has to come first.
 */
#include "Meta/MetaQuest.h"

#include <map>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Helper/QuestManager.h"
#include "Popup/PopupQuest.h"

namespace Quorin {

void MetaQuest::onCreate() {
    ComponentExtensions::invokeDelayed(*this, 0, [this] { refreshNotification(); });
}

void MetaQuest::refreshNotification() {
    std::int32_t count = 0;
    std::map<TimedCycle, std::int32_t> points;
    if (const PersistenceAsset* registry = PersistenceAsset::instance()) {
        for (const auto& quest : registry->listQuestAsset) {
            if (!quest) continue;
            const RewardSnapshot snapshot = QuestManager::getRewardSnapshot(quest->timedInfo.rewardId);
            if (QuestManager::isReadyClaim(snapshot)) {
                // A ready quest earns its point before it is claimed. With 2 claimed daily quests
                // and 1 ready, the daily points are 3, so an unclaimed milestone at 3 counts too
                // and the total is 2.
                ++count;
                ++points[quest->timedInfo.timedCycle];
            } else if (QuestManager::isClaimed(snapshot)) {
                ++points[quest->timedInfo.timedCycle];
            }
        }
    }
    // Reading points[cycle] gives 0 for a cycle in which no quest is ready or claimed.
    for (TimedCycle cycle : {TimedCycle::Daily, TimedCycle::Weekly}) {
        const auto milestones = QuestManager::milestones(cycle);
        for (std::size_t i = 0; i < milestones.size(); ++i)
            if (!QuestManager::isClaimedMilestone(cycle, static_cast<std::int32_t>(i)) &&
                milestones[i].requiredPoints <= points[cycle])
                ++count;
    }
    notificationCount_ = count;
    if (engine::SceneObject* shine = fxShine.get()) shine->setActive(count > 0);
}

void MetaQuest::onClick() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) {
        engine::Log::error("quest", "no popup hub to open the quest screen");
        return;
    }
    PopupQuest* popup = hub->showPopupQuest();
    // A handle instead of a plain this, so closing the screen after the button is destroyed does
    // nothing.
    engine::Handle<MetaQuest> self = this;
    popup->setOnClosedListener([self] {
        if (MetaQuest* button = self.get()) button->refreshNotification();
    });
}

}  // namespace Quorin
