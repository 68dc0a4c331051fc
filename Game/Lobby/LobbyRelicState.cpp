/*
 * Answers level, card and formation queries from RelicManager's stores, falling back to 0 or -1
 * while a store is absent.
 */
#include "Game/Lobby/LobbyRelicState.h"

#include "Helper/RelicManager.h"

namespace Quorin {

std::int32_t LobbyRelicState::levelOf(std::int32_t id) {
    return RelicManager::sLevel ? RelicManager::sLevel->getLevel(id) : 0;
}

std::int32_t LobbyRelicState::cardsOf(std::int32_t id) {
    return RelicManager::sReserveCard ? RelicManager::sReserveCard->getReservedCards(id) : 0;
}

int LobbyRelicState::slotOf(std::int32_t id) {
    if (!RelicManager::sFormation) return -1;
    const auto& slots = RelicManager::sFormation->listCurrentAsset();
    // Empty slots are skipped but still counted, so the result is the real slot position; the
    // first match wins.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace Quorin
