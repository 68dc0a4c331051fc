/*
 * Builds one quest tab and keeps it current. init picks the registry's quests of the tab's cycle,
 * rebuilds their rows and hands the milestones to their widgets; updateUi then counts the rows'
 * states and derives the bar, the row order and the alarm from them. The tabs share one static
 * handle to the selected panel, and selecting a tab starts the countdown that closes the popup
 * when the period changes.
 */
#include "Popup/PanelQuest.h"

#include <algorithm>

#include "AssetData/PersistenceAsset.h"
#include "Engine/LayoutGroup.h"
#include "Engine/ScrollView.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/StringUtility.h"
#include "Popup/ItemQuest.h"
#include "Popup/ItemQuestMilestone.h"
#include "Popup/PopupQuest.h"

namespace Quorin {

namespace {

// The list's first row at the top of its window.
void showTopOfList(engine::SceneObject& content) {
    engine::SceneObject* viewport = content.parent();
    engine::ScrollView* scroll = viewport ? viewport->getComponent<engine::ScrollView>() : nullptr;
    if (!scroll) return;
    const float viewportHeight = viewport->rectSize().y;
    const float contentHeight = content.rectSize().y;
    // With positions measured from centre to centre and y upwards, a 600 high window and 1000 high
    // content give -200, which puts both tops at 300.
    content.setAnchoredPosition({content.anchoredPosition().x, (viewportHeight - contentHeight) / 2});
}

}  // namespace

void PanelQuest::init(std::span<const QuestMilestone> milestones) {
    listQuestMilestone_.assign(milestones.begin(), milestones.end());
    // The last milestone's points stand for the full bar, so the milestones must come in ascending
    // order. An empty list gives 0, which updateUi draws as an empty bar instead of dividing by
    // it.
    maxPoints_ = listQuestMilestone_.empty() ? 0 : listQuestMilestone_.back().requiredPoints;

    listQuestAsset_.clear();
    if (const PersistenceAsset* registry = PersistenceAsset::instance())
        for (const auto& quest : registry->listQuestAsset)
            if (quest && quest->timedInfo.timedCycle == timedCycle) listQuestAsset_.push_back(quest);

    // The old rows go first, so a second init replaces the list rather than adding to it.
    for (const auto& row : listItemQuest_)
        if (row) engine::SceneObject::destroy(row->owner());
    listItemQuest_.clear();
    engine::SceneObject* parent = layout.get();
    if (const ItemQuest* original = prefabItem.get(); original && parent) {
        for (const auto& quest : listQuestAsset_) {
            ItemQuest* row = engine::SceneObject::instantiate(*original, parent);
            // The copy is switched on here, so the prefab itself can stay inactive.
            row->owner()->setActive(true);
            row->setData(quest);
            listItemQuest_.emplace_back(row);
        }
        // The list scrolls: its content is as tall as its rows.
        const float rowHeight = original->owner()->rect().size.y;
        const float spacing = parent->getComponent<engine::VerticalLayoutGroup>()
                                  ? parent->getComponent<engine::VerticalLayoutGroup>()->spacing
                                  : 0;
        const auto rows = static_cast<float>(listQuestAsset_.size());
        // Three rows 100 high with a spacing of 10 give 3 × 100 + 2 × 10 = 320. The max keeps an
        // empty list at 0 instead of minus one spacing.
        parent->rect().size.y = rows * rowHeight + std::max(rows - 1, 0.0f) * spacing;
        // Needs the height just set, since the offset is worked out from it.
        showTopOfList(*parent);
    }

    for (std::size_t i = 0; i < listQuestMilestone_.size(); ++i) {
        // The authored lists may be shorter than the milestones or hold empty handles; milestones
        // beyond them are simply not drawn.
        if (i < listTextMilestone.size())
            if (engine::Text* text = listTextMilestone[i].get())
                text->text = std::to_string(listQuestMilestone_[i].requiredPoints);
        if (i < listItemMilestone.size())
            if (ItemQuestMilestone* item = listItemMilestone[i].get()) item->setData(listQuestMilestone_[i], this);
    }
    updateUi();
}

void PanelQuest::updateUi() {
    readyClaimCount_ = 0;
    claimedCount_ = 0;
    for (const auto& handle : listItemQuest_) {
        const ItemQuest* row = handle.get();
        if (!row) continue;
        if (row->isReadyClaim()) ++readyClaimCount_;
        if (row->isClaimed()) ++claimedCount_;
    }

    // With 5 points at most, 3 completed quests give 0.6, and 7 are clamped to 1.
    const float value =
        maxPoints_ > 0 ? std::clamp(static_cast<float>(completedCount()) / static_cast<float>(maxPoints_), 0.0f, 1.0f)
                       : 0.0f;
    if (engine::Slider* bar = progressBar.get()) {
        bar->setValue(value);
        if (ItemText* indicator = itemIndicator.get()) {
            indicator->setText(std::to_string(completedCount()));
            // At the bar's value along its width, level with its middle.
            const float width = bar->owner()->rectSize().x;
            // On a bar 400 wide, 0.6 lands 40 right of the middle and 0 lands 200 left of it, at
            // the bar's start.
            indicator->owner()->setAnchoredPosition({(value - 0.5f) * width, 0});
        }
    }

    // Moves only the scene siblings; listItemQuest_ keeps its order. Each ready row is put in
    // front of the earlier ones, so if the first and third rows are ready, the third ends up on
    // top. Claimed rows keep their order at the end, and unfinished ones stay between.
    for (const auto& handle : listItemQuest_) {
        const ItemQuest* row = handle.get();
        if (!row) continue;
        if (row->isClaimed())
            row->owner()->setAsLastSibling();
        else if (row->isReadyClaim())
            row->owner()->setAsFirstSibling();
    }

    // Runs after the quest counts are final, because the milestones were given this panel in init
    // and are refreshed here.
    milestoneReadyClaimCount_ = 0;
    for (const auto& handle : listItemMilestone) {
        ItemQuestMilestone* item = handle.get();
        if (!item || !item->hasData()) continue;
        item->updateUi();
        if (item->isReadyToClaim()) ++milestoneReadyClaimCount_;
    }

    if (ItemText* alarm = itemAlarm.get()) {
        // One number for both kinds of claim: 2 ready quests and 1 ready chest show 3, and 0 hides
        // the alarm.
        const std::int32_t count = milestoneReadyClaimCount_ + readyClaimCount_;
        alarm->setActive(count > 0);
        alarm->setText(std::to_string(count));
    }
}

// Asks the store for each quest's snapshot, so the result needs no rows and can be ahead of
// completedCount, which holds what the last updateUi counted.
std::int32_t PanelQuest::countCompletedInStore() const {
    std::int32_t count = 0;
    for (const auto& quest : listQuestAsset_) {
        const RewardSnapshot snapshot = QuestManager::getRewardSnapshot(quest->timedInfo.rewardId);
        if (QuestManager::isReadyClaim(snapshot) || QuestManager::isClaimed(snapshot)) ++count;
    }
    return count;
}

// The rows must refresh before updateUi, which counts their states and would otherwise count the
// ones from before the claim.
void PanelQuest::OnEvent(OnQuestClaimed) {
    for (const auto& handle : listItemQuest_)
        if (ItemQuest* row = handle.get()) row->updateUi(std::nullopt);
    updateUi();
}

void PanelQuest::onClick() {
    if (isSelected()) return;
    // Nothing to unselect on the first selection, or when the earlier panel no longer exists.
    if (PanelQuest* previous = selectedPanel_.get()) previous->unselect();
    select();
}

// Leaves selectedPanel_ alone, as select overwrites it right after. Stopping the routines keeps a
// hidden tab's countdown from closing the popup.
void PanelQuest::unselect() {
    if (ItemNode* tab = nodeTabSelected.get()) tab->setPositive(false);
    if (engine::SceneObject* root = panelRoot.get()) root->setActive(false);
    stopAllRoutines();
}

void PanelQuest::select() {
    selectedPanel_ = this;
    if (ItemNode* tab = nodeTabSelected.get()) tab->setPositive(true);
    if (engine::SceneObject* root = panelRoot.get()) root->setActive(true);
    // Leaves a single countdown running, however often the tab is selected.
    stopAllRoutines();
    startRoutine(coroutineCountdownTimeLeft(this));
}

std::int64_t PanelQuest::secondsLeft() const {
    return timedCycle == TimedCycle::Weekly ? DateUtility::getTimeLeftUntilNextWeek()
                                            : DateUtility::getTimeLeftUntilTomorrow();
}

int PanelQuest::periodNow() const {
    return timedCycle == TimedCycle::Weekly ? DateUtility::getNowWeekInt() : DateUtility::getNowDateInt();
}

engine::Routine PanelQuest::coroutineCountdownTimeLeft(PanelQuest* self) {
    // Read from the clock at every tick rather than counted down, so the text never outlasts the
    // day or week; the screen closes as soon as the clock leaves the period it opened in, also
    // when the device clock is set back or forward, since its quests then read differently.
    const int period = self->periodNow();
    while (self->periodNow() == period) {
        if (engine::Text* text = self->textTimeLeft.get())
            text->text = StringUtility::FormatString(kTimeLeftFormat, StringUtility::formatTimer(self->secondsLeft()));
        co_await engine::wait::seconds(1);
    }
    // Reached only when the period has changed; a tab that is unselected has its routine stopped
    // inside the loop and closes nothing.
    if (PopupQuest* popup = self->owner()->getComponentInParent<PopupQuest>(true)) popup->Close();
}

}  // namespace Quorin
