/*
 * Runs the banner's tweens and closes it after the last one or when the battle moves on. Open
 * counts the tweens it starts, and each completion lowers that count. The isClosing checks keep
 * the two ways of closing from starting a second close.
 */
#include "Popup/PopupBossAppear.h"

#include "Engine/SceneObject.h"
#include "Game/Bastovar/GcBastovar.h"

namespace Quorin {

void PopupBossAppear::onEnable() {
    Popup::onEnable();
    EventListening::StartEventListener<OnGameplayPauseEvent>(this);
    EventListening::StartEventListener<OnGamePhaseChangedEvent>(this);
}

void PopupBossAppear::onDisable() {
    EventListening::StopEventListener<OnGameplayPauseEvent>(this);
    EventListening::StopEventListener<OnGamePhaseChangedEvent>(this);
    Popup::onDisable();
}

void PopupBossAppear::setData(const std::string& text) {
    title = text;
    if (textTitle) textTitle->text = text;
}

void PopupBossAppear::Open() {
    Popup::Open();
    tweensLeft_ = 0;
    engine::Handle<PopupBossAppear> self(this);
    const GcBastovar* battle = GcBastovar::instance();
    for (const auto& tween : listTween) {
        TweenAnimation* t = tween.get();
        if (!t) continue;
        ++tweensLeft_;
        // The same tweens are armed at every opening; a listener left from the last one would
        // lower the count twice and close the banner early.
        t->onComplete.clear();
        t->onComplete.add([self] {
            if (self) self->onTweenComplete();
        });
        t->restart();
        // The pause record tells of changes only, so an opening during a pause has to ask the
        // battle itself.
        if (battle && battle->isPaused()) t->pause();
    }
}

void PopupBossAppear::onTweenComplete() {
    // With two tweens the first end leaves 1 and the second reaches 0.
    if (--tweensLeft_ == 0 && !isClosing()) Close();
}

void PopupBossAppear::OnEvent(OnGameplayPauseEvent e) {
    for (const auto& tween : listTween) {
        if (!tween) continue;
        if (e.isPause)
            tween->pause();
        else
            tween->play();
    }
}

void PopupBossAppear::OnEvent(OnGamePhaseChangedEvent e) {
    const GcBastovar* battle = GcBastovar::instance();
    // Without a battle this is false, so any phase record closes the banner.
    const bool keep = e.phase == BattlePhase::Defense && battle && (battle->isBossRound() || battle->isEliteRound());
    if (!keep && !isClosing()) Close();
}

}  // namespace Quorin
