#pragma once

#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The elite or boss banner. Its authored tweens play from the start at every opening, hold while
// the battle is paused, and when the last of them ends the banner closes; without tweens it stays
// until the battle leaves Defense. It stays open only while the battle defends a boss or elite
// round. The back key is refused. Subscribed to the pause and phase records while enabled.
class PopupBossAppear : public Popup,
                        public EventListener<OnGameplayPauseEvent>,
                        public EventListener<OnGamePhaseChangedEvent> {
public:
    engine::Handle<engine::Text> textTitle;
    std::vector<engine::Handle<TweenAnimation>> listTween;

    std::string title;

    void setData(const std::string& text);

    void Open() override;
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
    void OnEvent(OnGameplayPauseEvent e) override;
    void OnEvent(OnGamePhaseChangedEvent e) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onTweenComplete();

    int tweensLeft_ = 0;
};

}  // namespace Quorin
