#include "Game/Lobby/UiLobbyListRelic.h"

#include "AssetData/PersistenceAsset.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Game/Lobby/LobbyListLayout.h"

namespace Quorin {

void UiLobbyListRelic::onFirstFrame() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    const ILvLobbyRelic* prefab = prefabItem.get();
    engine::SceneObject* parent = layout.get();
    if (!registry || !prefab || !parent) return;
    for (const auto& relic : registry->listRelic) {
        if (!relic) continue;
        ILvLobbyRelic* row = engine::SceneObject::instantiate(*prefab, parent);
        row->setData(relic);
        rows_.emplace_back(row);
    }
    LobbyListLayout::fitContent(*parent);
    if (rows_.empty()) return;
    const engine::Handle<ILvLobbyRelic> first = rows_.front();
    ComponentExtensions::invokeDelayed(*this, 0, [first] {
        if (ILvLobbyRelic* row = first.get()) row->onClick();
    });
}

}  // namespace Quorin
