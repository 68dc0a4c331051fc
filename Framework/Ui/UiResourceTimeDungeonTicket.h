#pragma once

#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's time-dungeon tickets.
class UiResourceTimeDungeonTicket : public UiResource<UiResourceTimeDungeonTicket> {
public:
    int getValue() const override;

protected:
    // The store redraws this kind from now on.
    void onCreate() override;
};

}  // namespace Quorin
