#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The pause screen: every time it opens it holds the battle with one pause of its own, and it lets
// go of exactly that one when it closes (Continue, Close, the back key, or any other close), so a
// choice popup open beneath it keeps the battle paused. Quit closes it and then ends the battle as
// a loss. The music, sound and vibration switches write the settings store.
class PopupGamePaused : public Popup {
public:
    engine::Handle<ItemNode> nodeMusic;
    engine::Handle<ItemNode> nodeSound;
    engine::Handle<ItemNode> nodeVibration;

    // On every opening: the battle paused, the switches drawn from the settings.
    void init();
    void resumeGame();
    void onClickButtonContinue() { resumeGame(); }
    void onClickButtonClose() { resumeGame(); }
    void onClickButtonQuit();
    void onToggleSettingMusic();
    void onToggleSettingSound();
    void onToggleSettingVibration();
    // Resumes; the key is handled.
    bool onBackPress() override;

    bool holdsPause() const { return holdsPause_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void releasePause();

    bool holdsPause_ = false;
};

}  // namespace Quorin
