/*
 * Writes the level, the relic's name and its effect text at that level into whichever texts are
 * bound.
 */
#include "Game/Lobby/UiLobbyRelicStat.h"

#include "Helper/RelicManager.h"

namespace Quorin {

void UiLobbyRelicStat::simulate(const RelicAsset& relicAsset, std::int32_t level) {
    showLevel(level);
    if (engine::Text* t = textName.get()) t->text = relicAsset.displayName;
    if (engine::Text* t = textEffect.get()) t->text = RelicManager::getStringRelicEffect(relicAsset, level);
}

}  // namespace Quorin
