/*
 * Fills the row of slot views from the equipped formation, and lets callers replace one slot or
 * find the view that shows a relic.
 */
#include "Game/Lobby/UiLobbyEquippedRelic.h"

#include "Helper/RelicManager.h"

namespace Quorin {

void UiLobbyEquippedRelic::onFirstFrame() {
    const auto* slots = RelicManager::sFormation ? &RelicManager::sFormation->listCurrentAsset() : nullptr;
    // Views beyond the formation's end are given null: with five views and three relics, views 3
    // and 4 get none. Without a store they all do.
    for (std::size_t i = 0; i < listItemEquipped.size(); ++i)
        showSlot(static_cast<int>(i), slots && i < slots->size() ? (*slots)[i] : nullptr);
}

void UiLobbyEquippedRelic::showSlot(int index, std::shared_ptr<RelicAsset> relic) {
    if (index < 0 || static_cast<std::size_t>(index) >= listItemEquipped.size()) return;
    if (ILvLobbyEquippedRelic* slot = listItemEquipped[static_cast<std::size_t>(index)].get()) slot->setData(std::move(relic));
}

ILvLobbyEquippedRelic* UiLobbyEquippedRelic::slotShowing(std::int32_t relicId) const {
    for (const auto& slot : listItemEquipped)
        if (slot && slot->relicAsset() && slot->relicAsset()->id == relicId) return slot.get();
    return nullptr;
}

}  // namespace Quorin
