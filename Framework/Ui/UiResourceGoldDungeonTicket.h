#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's gold-dungeon tickets.
class UiResourceGoldDungeonTicket : public UiResource<UiResourceGoldDungeonTicket> {};

}  // namespace Quorin
