#pragma once

#include "Game/Lobby/LobbyPageView.h"

namespace Quorin {

// The lobby's World page. Its big button enters the stage the player has reached (the last stage
// once every stage is cleared), through the same entry check as the stage selector's.
class PageWorld : public LobbyPageView {
public:
    void onClickButtonEnter();
};

}  // namespace Quorin
