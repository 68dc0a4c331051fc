#include "Game/Lobby/UiLobbyListHero.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyListLayout.h"
#include "Helper/HeroManager.h"

namespace Quorin {

void UiLobbyListHero::onFirstFrame() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    const ILvLobbyHero* prefab = prefabItem.get();
    engine::SceneObject* parent = layout.get();
    if (!registry || !prefab || !parent) return;
    ILvLobbyHero* picked = nullptr;
    for (const auto& hero : registry->listHero) {
        if (!hero) continue;
        ILvLobbyHero* row = engine::SceneObject::instantiate(*prefab, parent);
        row->setData(hero);
        rows_.emplace_back(row);
        if (hero->id == HeroManager::pickedHeroId()) picked = row;
    }
    LobbyListLayout::fitContent(*parent);
    if (picked) picked->onClick();
}

}  // namespace Quorin
