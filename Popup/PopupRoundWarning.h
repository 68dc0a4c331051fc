#pragma once

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The notice of a coming round: closes itself 4 game seconds after it opens; its text is as
// authored. The back key is refused.
class PopupRoundWarning : public Popup {
public:
    static constexpr float kLifeSeconds = 4;

    engine::Handle<engine::Text> textRound;

    void Open() override;
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
