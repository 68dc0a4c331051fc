#pragma once

#include "Game/Lobby/LobbyPageView.h"

namespace Quorin {

// The lobby's Shop page; its contents come with its own screens.
class PageShop : public LobbyPageView {};

}  // namespace Quorin
