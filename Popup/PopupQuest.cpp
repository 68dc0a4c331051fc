/*
 * Selects the daily tab first, then fills each panel from its own milestone list, skipping a panel
 * that is not set.
 */
#include "Popup/PopupQuest.h"

#include "Helper/QuestManager.h"
#include "Popup/PanelQuest.h"

namespace Quorin {

void PopupQuest::onFirstFrame() {
    PanelQuest* daily = panelDaily.get();
    PanelQuest* weekly = panelWeekly.get();
    if (daily) daily->onClick();
    if (daily) daily->init(QuestManager::dailyMilestones());
    if (weekly) weekly->init(QuestManager::weeklyMilestones());
}

}  // namespace Quorin
