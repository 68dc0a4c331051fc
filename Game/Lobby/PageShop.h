#pragma once

#include "Engine/Object.h"
#include "Game/Lobby/LobbyPageView.h"
#include "Game/Lobby/ScrollRectBase.h"

namespace Quorin {

// The lobby's Shop page: its list of shop cells, which starts at its top the first time the page
// shows (its size is known only once the page is laid out).
class PageShop : public LobbyPageView {
public:
    engine::Handle<ScrollRectBase> listScroll;

    void show() override;

private:
    bool shownOnce_ = false;
};

}  // namespace Quorin
