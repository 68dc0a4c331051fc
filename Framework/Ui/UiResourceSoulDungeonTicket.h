#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's soul-dungeon tickets.
class UiResourceSoulDungeonTicket : public UiResource<UiResourceSoulDungeonTicket> {};

}  // namespace Quorin
