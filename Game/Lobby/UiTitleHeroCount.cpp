/*
 * Counts the heroes listed in PersistenceAsset and those above level 0, then writes both into the
 * title.
 */
#include "Game/Lobby/UiTitleHeroCount.h"

#include "AssetData/PersistenceAsset.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/HeroManager.h"

namespace Quorin {

void UiTitleHeroCount::onEnable() {
    EventListening::StartEventListener<OnHeroDataChanged>(this);
    refresh();
}

void UiTitleHeroCount::refresh() {
    engine::Text* title = textTitle.get();
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!title || !registry) return;
    int owned = 0, total = 0;
    for (const auto& hero : registry->listHero) {
        // Empty entries count toward neither number: 10 entries, 1 empty and 4 owned, give "Heroes
        // 4/9".
        if (!hero) continue;
        ++total;
        if (HeroManager::sLevel && HeroManager::sLevel->getLevel(hero->id) > 0) ++owned;
    }
    title->text = StringUtility::FormatString(kTitleFormat, owned, total);
}

}  // namespace Quorin
