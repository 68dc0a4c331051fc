/*
 * Fills one collection cell from a hero or a relic. The asset lookup supplies picture and name, a
 * copy of the item prefab for the reward type is placed in the container, and the slider shows the
 * level against the required one. If no asset is found the name is blanked, while the item and
 * slider are still filled.
 */
#include "Popup/UiCollectionCell.h"

#include <string>

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemResource.h"
#include "Framework/Ui/SliderText.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/PrefabCatalog.h"
#include "Helper/CollectionCatalog.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"

namespace Quorin {

void UiCollectionCell::setData(const CollectionCell& collectionCell, std::int32_t requiredLevel) {
    std::string sprite;
    std::string name;
    if (collectionCell.rewardType == RewardType::Relic) {
        if (const auto relic = RelicManager::getRelicAsset(collectionCell.itemId)) {
            sprite = relic->icon;
            name = relic->displayName;
        }
    } else if (const auto hero = HeroManager::getHeroAsset(collectionCell.itemId)) {
        sprite = hero->primarySprite;
        name = hero->displayName;
    }
    if (engine::SceneObject* holder = itemResourceContainer.get())
        if (engine::Handle<ItemResource> original = PrefabCatalog::getPrefabItemResource(collectionCell.rewardType)) {
            ItemResource* item = engine::SceneObject::instantiate(*original, holder);
            item->owner()->setAnchoredPosition({0, 0});
            item->setData(collectionCell);
            item->hideTextAmount();
            // Comes after the item's own setData so that the looked-up sprite has the last word;
            // with no sprite found, the picture setData left is kept.
            if (auto* image = item->owner()->getComponent<engine::Image>(); image && !sprite.empty()) image->sprite = sprite;
        }
    if (engine::Text* text = textName.get()) text->text = name;
    SliderText* slider = sliderLevel.get();
    if (!slider) return;
    // Zero or less means no further level is needed. Returning here also keeps the division below
    // from ever having a zero divisor.
    if (requiredLevel <= 0) {
        slider->setValue(0);
        slider->setText(std::string(kMaxText));
        return;
    }
    const std::int32_t level = CollectionCatalog::getCollectionCellLevel(collectionCell);
    slider->setText(StringUtility::FormatString(kLevelFormat, level, requiredLevel));
    // Level 3 of 5 shows "3/5" and sets 0.6; without the casts integer division would give 0.
    slider->setValue(static_cast<float>(level) / static_cast<float>(requiredLevel));
}

}  // namespace Quorin
