#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/ItemResource.h"
#include "Helper/QuestManager.h"

namespace Quorin {

class PanelQuest;

// One milestone chest of a quest tab: its reward, ready once the tab's completed quests reach its
// points, claimed once per day or week. A claim asks the store, not the looks: a milestone that
// is claimed in the store, or whose points the store's quests no longer reach, grants nothing.
class ItemQuestMilestone : public engine::Component {
public:
    // Authored: positive while ready (its look holds the claim button).
    engine::Handle<ItemNode> nodeReadyClaim;
    engine::Handle<engine::SceneObject> itemResourceContainer;
    engine::Handle<engine::SceneObject> markerClaimed;

    void setData(const QuestMilestone& questMilestone, PanelQuest* panelQuest);
    void updateUi();
    void onClickButtonClaim();

    bool hasData() const { return hasData_; }
    bool isReadyToClaim() const { return isReadyToClaim_; }
    bool isClaimed() const { return isClaimed_; }
    std::int32_t index() const { return index_; }
    ItemResource* rewardWidget() const { return reward_.get(); }

private:
    TimedCycle cycle() const;

    QuestMilestone milestone_;
    engine::Handle<PanelQuest> panel_;
    engine::Handle<ItemResource> reward_;
    std::int32_t index_ = -1;
    bool hasData_ = false;
    bool isReadyToClaim_ = false;
    bool isClaimed_ = false;
};

}  // namespace Quorin
