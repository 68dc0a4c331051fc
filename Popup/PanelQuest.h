#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "AssetData/QuestAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/ItemText.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/QuestManager.h"

namespace Quorin {

class ItemQuest;
class ItemQuestMilestone;

// One tab of the quest screen: the quests of its cycle, the points earned (one per completed
// quest, ready or claimed) against the three milestone chests, the tab's alarm with what can be
// claimed, and the time left in the day or week. The selected tab's countdown closes the screen
// when the day or week it shows has ended (the clock moved past it either way).
class PanelQuest : public engine::Component, public EventListener<OnQuestClaimed> {
public:
    static constexpr std::string_view kTimeLeftFormat = "Ends in {0}";

    // Authored.
    TimedCycle timedCycle = TimedCycle::Daily;
    engine::Handle<engine::SceneObject> panelRoot;
    engine::Handle<ItemNode> nodeTabSelected;
    engine::Handle<ItemText> itemAlarm;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<ItemQuest> prefabItem;
    engine::Handle<engine::SceneObject> layout;
    engine::Handle<engine::Text> textTimeLeft;
    // A child of the progress bar, moved along it to the bar's value.
    engine::Handle<ItemText> itemIndicator;
    std::vector<engine::Handle<engine::Text>> listTextMilestone;
    std::vector<engine::Handle<ItemQuestMilestone>> listItemMilestone;

    // The tab selected last; none before the first selection.
    static PanelQuest* selectedPanel() { return selectedPanel_.get(); }

    // Keeps the milestones, makes one row per quest of the cycle (registry order) and draws.
    void init(std::span<const QuestMilestone> milestones);
    // Selects this tab when it is not selected.
    void onClick();
    bool isSelected() const { return selectedPanel_.get() == this; }
    // Recounts the rows, moves ready rows to the front and claimed ones to the end, redraws the
    // bar, the milestones and the alarm.
    void updateUi();

    const std::vector<QuestMilestone>& listQuestMilestone() const { return listQuestMilestone_; }
    const std::vector<std::shared_ptr<QuestAsset>>& listQuestAsset() const { return listQuestAsset_; }
    const std::vector<engine::Handle<ItemQuest>>& listItemQuest() const { return listItemQuest_; }
    std::int32_t readyClaimCount() const { return readyClaimCount_; }
    std::int32_t claimedCount() const { return claimedCount_; }
    std::int32_t milestoneReadyClaimCount() const { return milestoneReadyClaimCount_; }
    std::int32_t completedCount() const { return readyClaimCount_ + claimedCount_; }
    std::int32_t maxPoints() const { return maxPoints_; }
    // Ready plus claimed quests of the cycle, read from the store now (not from the rows).
    std::int32_t countCompletedInStore() const;

    void OnEvent(OnQuestClaimed) override;

protected:
    void onEnable() override { EventListening::StartEventListener<OnQuestClaimed>(this); }
    void onDisable() override { EventListening::StopEventListener<OnQuestClaimed>(this); }

private:
    void select();
    void unselect();
    // Seconds to the end of the cycle's current day or week, and the number of that period.
    std::int64_t secondsLeft() const;
    int periodNow() const;
    static engine::Routine coroutineCountdownTimeLeft(PanelQuest* self);

    static inline engine::Handle<PanelQuest> selectedPanel_;

    std::vector<QuestMilestone> listQuestMilestone_;
    std::vector<std::shared_ptr<QuestAsset>> listQuestAsset_;
    std::vector<engine::Handle<ItemQuest>> listItemQuest_;
    std::int32_t readyClaimCount_ = 0;
    std::int32_t claimedCount_ = 0;
    std::int32_t milestoneReadyClaimCount_ = 0;
    std::int32_t maxPoints_ = 0;
};

}  // namespace Quorin
