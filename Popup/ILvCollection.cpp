/*
 * Fills one collection row from its asset and the player's current level. The texts and the
 * unlocked look are set first, then a cell is copied for each entry of the collection, and the
 * container is laid out last.
 */
#include "Popup/ILvCollection.h"

#include <string>

#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/CollectionCatalog.h"
#include "Popup/UiCollectionCell.h"

namespace Quorin {

void ILvCollection::setData(const CollectionAsset& collection, const engine::SceneObject* prefabCell) {
    const std::int32_t level = CollectionCatalog::getCollectionLevel(collection);
    // Level 0 means not unlocked yet; from level 1 on the positive look shows.
    if (ItemNode* node = nodeUnlocked.get()) node->setPositive(level > 0);
    if (engine::Text* text = textTitle.get())
        text->text = StringUtility::FormatString(kTitleFormat, CollectionCatalog::getCollectionDisplayName(collection),
                                                 level, collection.maxLevel);
    if (engine::Text* text = textEffect.get()) text->text = collection.effectIncrement.getFormattedContent(level);
    if (engine::Text* text = textEffectIncrement.get())
        text->text = StringUtility::FormatString(kIncrementFormat, CollectionCatalog::getStringEffectIncrement(collection));
    engine::SceneObject* container = cellContainer.get();
    // Without a container or a cell prefab the row still has its texts.
    if (!container || !prefabCell) return;
    // At the maximum level no cell needs anything more.
    const bool atMax = level >= collection.maxLevel;
    for (const CollectionCell& cell : collection.listCell) {
        engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(*prefabCell, container);
        // Switched on explicitly, so the cell shows even if the prefab is kept inactive.
        copy->setActive(true);
        // A required level of 0 tells the cell that nothing more is needed: with a maximum of 5, a
        // collection at level 5 passes 0 to each cell.
        if (auto* ui = copy->getComponent<UiCollectionCell>())
            ui->setData(cell, atMax ? 0 : CollectionCatalog::calculateRequiredLevelForCell(cell, level));
    }
    // Run once after the loop, so that the new cells are all counted in the layout.
    if (auto* group = container->getComponent<engine::LayoutGroup>()) group->layout();
}

}  // namespace Quorin
