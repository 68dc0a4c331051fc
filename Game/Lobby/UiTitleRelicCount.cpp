/*
 * Counts the relics listed in PersistenceAsset and those above level 0, then writes both into the
 * title.
 */
#include "Game/Lobby/UiTitleRelicCount.h"

#include "AssetData/PersistenceAsset.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/Lobby/LobbyRelicState.h"

namespace Quorin {

void UiTitleRelicCount::onEnable() {
    EventListening::StartEventListener<OnRelicDataChanged>(this);
    refresh();
}

void UiTitleRelicCount::refresh() {
    engine::Text* title = textTitle.get();
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!title || !registry) return;
    int owned = 0, total = 0;
    for (const auto& relic : registry->listRelic) {
        // Empty entries count toward neither number: 8 entries, 2 empty and 5 owned, give "Relics
        // 5/6".
        if (!relic) continue;
        ++total;
        if (LobbyRelicState::levelOf(relic->id) > 0) ++owned;
    }
    title->text = StringUtility::FormatString(kTitleFormat, owned, total);
}

}  // namespace Quorin
