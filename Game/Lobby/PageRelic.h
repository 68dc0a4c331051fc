#pragma once

#include "Game/Lobby/LobbyPageView.h"

namespace Quorin {

// The lobby's Relic page; its contents come with its own screens.
class PageRelic : public LobbyPageView {};

}  // namespace Quorin
