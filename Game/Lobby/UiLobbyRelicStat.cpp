#include "Game/Lobby/UiLobbyRelicStat.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/UiLobbyHeroStat.h"
#include "Helper/RelicManager.h"

namespace Quorin {

void UiLobbyRelicStat::simulate(const RelicAsset& relicAsset, std::int32_t level) {
    level_ = level;
    if (engine::Text* t = textLevel.get()) t->text = NumberFormatter::formatLevel(level, UiLobbyHeroStat::kLevelPrefix);
    if (engine::Text* t = textName.get()) t->text = relicAsset.displayName;
    if (engine::Text* t = textEffect.get()) t->text = RelicManager::getStringRelicEffect(relicAsset, level);
}

}  // namespace Quorin
