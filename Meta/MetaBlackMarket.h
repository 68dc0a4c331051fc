#pragma once

#include <string_view>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupBlackMarket.h"

namespace Quorin {

// The lobby's black-market entrance: shown with its countdown while the window is open (4 hours
// from its show-up), hidden while it is closed; a check more than 6 hours after the show-up opens
// the next window. Checked when it starts and each time the application resumes.
class MetaBlackMarket : public MetaPopupEntrance<PopupBlackMarket> {
public:
    static constexpr std::string_view kTimeLeftFormat = "{0}";

    engine::Handle<engine::SceneObject> buttonBlackMarket;
    engine::Handle<engine::Text> textTimeLeft;  // may be none

    void checkShowUp();

protected:
    void onFirstFrame() override { checkShowUp(); }
    void onApplicationPause(bool paused) override;

private:
    static engine::Routine showUpBlackMarket(MetaBlackMarket* self, int left);
    void showTimeLeft(int left);
};

}  // namespace Quorin
