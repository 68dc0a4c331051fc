#pragma once

#include "Engine/Component.h"

namespace Quorin {

// Developer buttons that hand out one dungeon ticket each, saved, counters refreshed.
class MetaFakeCurrency : public engine::Component {
public:
    void addGoldDungeonTicket();
    void addSoulDungeonTicket();
    void addTimeDungeonTicket();
};

}  // namespace Quorin
