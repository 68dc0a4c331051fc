/*
 * Builds the hero rows, then opens on the picked hero through the row's own click handler. If no
 * row matches the pick, none is clicked.
 */
#include "Game/Lobby/UiLobbyListHero.h"

#include "AssetData/PersistenceAsset.h"
#include "Helper/HeroManager.h"

namespace Quorin {

void UiLobbyListHero::onFirstFrame() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry || !buildRows(registry->listHero)) return;
    for (const engine::Handle<ILvLobbyHero>& handle : rows_) {
        ILvLobbyHero* row = handle.get();
        if (row && row->heroAsset()->id == HeroManager::pickedHeroId()) {
            row->onClick();
            return;
        }
    }
}

}  // namespace Quorin
