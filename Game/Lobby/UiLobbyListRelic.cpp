/*
 * Builds the relic rows, then clicks the first one in a delayed call.
 */
#include "Game/Lobby/UiLobbyListRelic.h"

#include "AssetData/PersistenceAsset.h"
#include "Framework/Utility/ComponentExtensions.h"

namespace Quorin {

void UiLobbyListRelic::onFirstFrame() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry || !buildRows(registry->listRelic) || rows_.empty()) return;
    const engine::Handle<ILvLobbyRelic> first = rows_.front();
    // The handle is captured and checked again because the row may be gone when the call runs.
    ComponentExtensions::invokeDelayed(*this, 0, [first] {
        if (ILvLobbyRelic* row = first.get()) row->onClick();
    });
}

}  // namespace Quorin
