/*
 * Count notices redraw the counter and flip the over-limit flag, while battle steps spend the
 * remaining time as long as that flag is set. The limit comes from the stage asset on the first
 * frame and is 0 until then, or for good when there is no director or stage.
 */
#include "Meta/MetaEnemyLimit.h"

#include "Game/Bastovar/BattleTrace.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"

namespace Quorin {

void MetaEnemyLimit::onEnable() {
    EventListening::StartEventListener<OnEnemyCountUpdatedEvent>(this);
    battleFrame_.join([this] { onBattleFrame(); });
}

void MetaEnemyLimit::onDisable() {
    EventListening::StopEventListener<OnEnemyCountUpdatedEvent>(this);
    battleFrame_.leave();
}

void MetaEnemyLimit::onFirstFrame() {
    const GcBastovar* director = GcBastovar::instance();
    enemyLimit_ = director && director->stageAsset() ? director->stageAsset()->enemyLimit : 0;
    timeLeft_ = kBudgetSeconds;
    showCount(0);
}

void MetaEnemyLimit::showCount(int count) {
    if (textCount) textCount->text = std::to_string(count) + "/" + std::to_string(enemyLimit_);
    // A limit of 0 is shown as full, which also avoids a division by zero.
    const float p = enemyLimit_ > 0 ? static_cast<float>(count) / static_cast<float>(enemyLimit_) : 1.0f;
    std::size_t active = 0;
    // The thresholds ascend, so the last one not above p wins: 10 of 30 is 0.33 and lights marker
    // 1, 20 of 30 is 0.67 and lights marker 2.
    for (std::size_t i = 0; i < listThreshold.size(); ++i)
        if (listThreshold[i] <= p) active = i;
    for (std::size_t i = 0; i < listMarker.size(); ++i)
        if (listMarker[i]) listMarker[i]->setActive(i == active);
}

int MetaEnemyLimit::enemyCount() const {
    const PlayerMain* player = PlayerMain::instance();
    return player ? player->enemyCount() : 0;
}

void MetaEnemyLimit::OnEvent(OnEnemyCountUpdatedEvent) {
    const int count = enemyCount();
    showCount(count);
    const bool over = count > enemyLimit_;
    // Only a crossing of the limit goes further, so the panel is not shown or hidden again on each
    // count.
    if (over == isOverLimit_) return;
    isOverLimit_ = over;
    if (panelCountExtendedTime) {
        if (over)
            panelCountExtendedTime->show();
        else
            panelCountExtendedTime->hide();
    }
    if (markerExceededLimit) markerExceededLimit->setActive(over);
}

void MetaEnemyLimit::onBattleFrame() {
    if (!isOverLimit_) return;
    GcBastovar* director = GcBastovar::instance();
    if (!director) return;
    timeLeft_ -= director->deltaTime();
    if (panelCountExtendedTime) panelCountExtendedTime->setTime(timeLeft_);
    // Outside the defence phase the budget can be below 0 without ending the battle.
    if (timeLeft_ < 0 && director->isPhaseDefense()) {
        BattleTrace::line("enemy limit spent");
        director->endGame(BattleResult::Lose);
    }
}

}  // namespace Quorin
