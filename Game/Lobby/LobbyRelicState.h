#pragma once

#include <cstdint>

#include "AssetData/RelicAsset.h"

namespace Quorin {

// What the relic screens read of the relic store, with nothing live read as nothing owned.
class LobbyRelicState {
public:
    static std::int32_t levelOf(std::int32_t id);
    static std::int32_t cardsOf(std::int32_t id);
    // The slot of the equipped formation holding a relic of that id; -1 when none does.
    static int slotOf(std::int32_t id);
    static bool isEquipped(std::int32_t id) { return slotOf(id) >= 0; }
};

}  // namespace Quorin
