/*
 * Adds a relic's icon, grade frame and effect text to what the base ItemResource sets up.
 */
#include "Popup/ItemResourceRelic.h"

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Helper/RelicManager.h"

namespace Quorin {

void ItemResourceRelic::setData(const PackageItem& item) {
    ItemResource::setData(item);
    const PersistenceAsset* registry = PersistenceAsset::instance();
    // A missing registry and an unknown id both give a null relic, so both are logged and leave
    // just the base setup.
    const auto relic = registry ? registry->getRelic(item.itemId) : nullptr;
    if (!relic) {
        engine::Log::error("ItemResourceRelic", "a reward line names no relic " + std::to_string(item.itemId));
        return;
    }
    if (icon) icon->sprite = relic->icon;
    // A grade without a frame entry keeps the present frame.
    if (frame)
        if (auto it = registry->mapGradeFrame.find(relic->grade); it != registry->mapGradeFrame.end())
            frame->sprite = it->second;
    if (groupDescription) groupDescription->setText(RelicManager::getStringRelicEffect(*relic, kShownLevel));
}

}  // namespace Quorin
