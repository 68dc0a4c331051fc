#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/NotificationProvider.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The lobby's quest button: opens the quest screen and highlights while something can be claimed
// (a ready quest, or a milestone reached and not claimed in the current day or week). Refreshes
// one frame after it is created, on each OnQuestStepCounted while enabled, and when the quest
// screen it opened closes.
class MetaQuest : public engine::Component, public NotificationProvider, public EventListener<OnQuestStepCounted> {
public:
    // Shown exactly while the count is above 0; may be unset.
    engine::Handle<engine::SceneObject> fxShine;

    // Ready quests plus reachable unclaimed milestones, over every quest record of the registry.
    void refreshNotification() override;
    bool hasNotification() override { return notificationCount_ > 0; }
    bool isNotificationEnabled() override { return true; }
    std::int32_t notificationCount() const { return notificationCount_; }

    // Opens the quest screen; its close refreshes this button.
    void onClick();

    void OnEvent(OnQuestStepCounted) override { refreshNotification(); }

protected:
    void onCreate() override;
    void onEnable() override { EventListening::StartEventListener<OnQuestStepCounted>(this); }
    void onDisable() override { EventListening::StopEventListener<OnQuestStepCounted>(this); }

private:
    std::int32_t notificationCount_ = 0;
};

}  // namespace Quorin
