/*
 * Puts the hero's sprite and grade frame over what the base ItemResource sets up.
 */
#include "Popup/ItemResourceHeroCard.h"

#include "AssetData/PersistenceAsset.h"

namespace Quorin {

void ItemResourceHeroCard::setData(const PackageItem& item) {
    ItemResource::setData(item);
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) return;
    const auto hero = registry->getHero(item.itemId);
    if (!hero) return;
    if (icon) icon->sprite = hero->primarySprite;
    // A grade with no entry in mapGradeFrame keeps the frame already shown.
    if (frame)
        if (auto it = registry->mapGradeFrame.find(hero->grade); it != registry->mapGradeFrame.end())
            frame->sprite = it->second;
}

}  // namespace Quorin
