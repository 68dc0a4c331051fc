/*
 * Turns round starts and elite kills into toasts through one helper, which writes the message to
 * the battle trace and then passes it to the popup hub. Both subscriptions start and stop together
 * with the component.
 */
#include "Meta/MetaIngameToast.h"

#include <string>

#include "Framework/Ui/CanvasGlobal.h"
#include "Game/Bastovar/BattleTrace.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/GameSession.h"

namespace Quorin {

void MetaIngameToast::onEnable() {
    EventListening::StartEventListener<OnNewRoundStart>(this);
    EventListening::StartEventListener<OnKilledEliteEnemyEvent>(this);
}

void MetaIngameToast::onDisable() {
    EventListening::StopEventListener<OnNewRoundStart>(this);
    EventListening::StopEventListener<OnKilledEliteEnemyEvent>(this);
}

void MetaIngameToast::OnEvent(OnNewRoundStart) {
    const GcBastovar* battle = GcBastovar::instance();
    // Later rounds raise the same event and are ignored here.
    if (battle && battle->roundId() == 1 && !GameSession::isModeDungeonEndless()) show(kFirstRoundText);
}

void MetaIngameToast::show(std::string_view message) {
    // Traced first, so the message is recorded even when there is no hub to show it.
    BattleTrace::line(std::string("toast: ") + std::string(message));
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupIngameToast(std::string(message));
}

}  // namespace Quorin
