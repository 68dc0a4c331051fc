#pragma once

#include "Game/Lobby/LobbyPageView.h"

namespace Quorin {

// The lobby's Relic page. It adds no behaviour: its screens are the components below it.
class PageRelic : public LobbyPageView {};

}  // namespace Quorin
