/*
 * Holds the battle paused while the popup is enabled, with holdsPause_ recording whether a pause
 * is owed back. init takes the pause, and releasePause gives it back from either the close
 * callbacks or onDisable, whichever comes first. The setting switches work apart from this,
 * writing the store and then flipping their node.
 */
#include "Popup/PopupGamePaused.h"

#include "Framework/Utility/SettingsStore.h"
#include "Game/Bastovar/GcBastovar.h"

namespace Quorin {

void PopupGamePaused::onEnable() {
    Popup::onEnable();
    init();
}

void PopupGamePaused::onDisable() {
    // Closed some other way than its buttons (or taken away with the scene): its pause goes too.
    releasePause();
    Popup::onDisable();
}

void PopupGamePaused::init() {
    // The flag keeps a repeated init from stacking a second pause. Without a director it stays
    // false, so no resume is sent later.
    if (!holdsPause_)
        if (GcBastovar* director = GcBastovar::instance()) {
            director->pause();
            holdsPause_ = true;
        }
    if (nodeMusic) nodeMusic->setPositive(SettingsStore::music > 0);
    if (nodeSound) nodeSound->setPositive(SettingsStore::soundFx > 0);
    if (nodeVibration) nodeVibration->setPositive(SettingsStore::isVibrationEnabled);
}

void PopupGamePaused::releasePause() {
    if (!holdsPause_) return;
    // Cleared before the resume, so a second call, such as onDisable after a close callback, does
    // nothing.
    holdsPause_ = false;
    if (GcBastovar* director = GcBastovar::instance()) director->resume();
}

void PopupGamePaused::resumeGame() {
    if (isClosing()) return;
    engine::Handle<PopupGamePaused> self(this);
    Close([self] {
        if (self) self->releasePause();
    });
}

void PopupGamePaused::onClickButtonQuit() {
    if (isClosing()) return;
    engine::Handle<PopupGamePaused> self(this);
    Close([self] {
        // Quits before the pause is released, so the battle does not run on in between. It stands
        // outside the self check: the quit happens even if the popup is gone.
        if (GcBastovar* director = GcBastovar::instance()) director->quitGame();
        if (self) self->releasePause();
    });
}

bool PopupGamePaused::onBackPress() {
    resumeGame();
    return true;
}

void PopupGamePaused::onToggleSettingMusic() {
    if (!nodeMusic) return;
    // The node still shows the old state here, so on writes 0 and off writes full volume; toggling
    // first would write the old state back.
    SettingsStore::setMusicVolume(nodeMusic->isPositive() ? 0.0f : 1.0f);
    nodeMusic->toggle();
}

void PopupGamePaused::onToggleSettingSound() {
    if (!nodeSound) return;
    SettingsStore::setSoundFxVolume(nodeSound->isPositive() ? 0.0f : 1.0f);
    nodeSound->toggle();
}

void PopupGamePaused::onToggleSettingVibration() {
    if (!nodeVibration) return;
    SettingsStore::setVibration(!nodeVibration->isPositive());
    nodeVibration->toggle();
}

}  // namespace Quorin
