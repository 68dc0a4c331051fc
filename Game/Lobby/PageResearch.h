#pragma once

#include "Game/Lobby/LobbyPageView.h"

namespace Quorin {

// The lobby's Research page; its contents come with its own screens.
class PageResearch : public LobbyPageView {};

}  // namespace Quorin
