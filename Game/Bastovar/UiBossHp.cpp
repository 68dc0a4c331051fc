/*
 * Draws the final boss's hit points and the time left, looking up the player and director
 * singletons at each redraw instead of keeping pointers to them. Battle steps drive the regular
 * redraw, and the death record of the final boss triggers one more. Both arrive only between
 * onEnable and onDisable, which must stay paired.
 */
#include "Game/Bastovar/UiBossHp.h"

#include <cmath>

#include "Engine/Saturate.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"

namespace Quorin {

namespace {

Enemy* finalBoss() {
    const PlayerMain* player = PlayerMain::instance();
    return player ? player->finalBoss() : nullptr;
}

}  // namespace

void UiBossHp::onEnable() {
    battleFrame_.join([this] { onBattleFrame(); });
    EventListening::StartEventListener<OnEnemyDie>(this);
}

void UiBossHp::onDisable() {
    battleFrame_.leave();
    EventListening::StopEventListener<OnEnemyDie>(this);
}

void UiBossHp::OnEvent(OnEnemyDie dead) {
    // Without the null test, a record with no enemy would equal a missing final boss, both being
    // null.
    if (dead.enemy && dead.enemy.get() == finalBoss()) drawHp();
}

void UiBossHp::initUi() {
    // Stays full only while there is no final boss; otherwise drawHp below overwrites it with the
    // boss's own share.
    if (sliderHp) sliderHp->setValue(1);
    const GcBastovar* director = GcBastovar::instance();
    if (director && director->stageAsset()) drawTime(static_cast<float>(director->stageAsset()->bossDuration));
    drawHp();
}

void UiBossHp::drawTime(float seconds) {
    // Rounded up, so 0.2 s left still counts as one second and zero shows only once no time is
    // left.
    if (textTimeLeft)
        textTimeLeft->text =
            StringUtility::formatTimerMins(engine::saturatingCast<std::int64_t>(std::ceil(seconds)), kTimeFormat);
}

bool UiBossHp::drawHp() {
    const Enemy* boss = finalBoss();
    if (!boss) {
        if (textHpLeft) textHpLeft->text = std::string(kNoBossText);
        return false;
    }
    if (sliderHp) sliderHp->setValue(boss->hpPercent());
    if (textHpLeft) textHpLeft->text = StringUtility::FormatString(kHpFormat, boss->hp(), boss->stat().hp);
    return true;
}

void UiBossHp::onBattleFrame() {
    if (!drawHp()) return;
    if (const GcBastovar* director = GcBastovar::instance()) drawTime(director->getBossTimeLeft());
}

}  // namespace Quorin
