#pragma once

#include "Game/Lobby/LobbyPageView.h"

namespace Quorin {

// The lobby's World page; its contents come with its own screens.
class PageWorld : public LobbyPageView {};

}  // namespace Quorin
