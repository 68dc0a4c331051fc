#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's time-dungeon tickets.
class UiResourceTimeDungeonTicket : public UiResource<UiResourceTimeDungeonTicket> {};

}  // namespace Quorin
