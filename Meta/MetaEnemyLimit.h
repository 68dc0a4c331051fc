#pragma once

#include <array>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Meta/PanelCountExtendedTime.h"

namespace Quorin {

// The enemy-count limit: shows how many enemies walk the road against the stage's limit, and
// while more than the limit walk it spends a budget of 10 s of battle time; when the budget drops
// below 0 the battle is lost. The budget is set once when the counter starts and never refilled,
// so it is spent over the whole battle. A count equal to the limit is still allowed.
// Subscribed to the count notice and to the director's battle step while enabled.
class MetaEnemyLimit : public engine::Component, public EventListener<OnEnemyCountUpdatedEvent> {
public:
    static constexpr std::array<float, 3> listThreshold = {0, 0.3f, 0.66f};
    static constexpr float kBudgetSeconds = 10;

    // Authored: one marker per threshold; the panel and the over-limit marker may be absent.
    std::vector<engine::Handle<engine::SceneObject>> listMarker;
    engine::Handle<engine::Text> textCount;
    engine::Handle<PanelCountExtendedTime> panelCountExtendedTime;
    engine::Handle<engine::SceneObject> markerExceededLimit;

    int enemyLimit() const { return enemyLimit_; }
    float timeLeft() const { return timeLeft_; }
    bool isOverLimit() const { return isOverLimit_; }

    void OnEvent(OnEnemyCountUpdatedEvent) override;
    void onBattleFrame();

protected:
    // The main player's listed enemies.
    virtual int enemyCount() const;
    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;

private:
    void showCount(int count);

    int enemyLimit_ = 0;
    float timeLeft_ = kBudgetSeconds;
    bool isOverLimit_ = false;
    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin
