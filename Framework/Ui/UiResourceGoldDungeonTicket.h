#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's gold-dungeon tickets.
class UiResourceGoldDungeonTicket : public UiResource<UiResourceGoldDungeonTicket> {
public:
    int getValue() const override;

protected:
    // The store redraws this kind from now on.
    void onCreate() override;
};

}  // namespace Quorin
