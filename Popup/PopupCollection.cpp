/*
 * Hands each collection panel its list from the persistence registry; without a registry the
 * panels get no data.
 */
#include "Popup/PopupCollection.h"

#include "AssetData/PersistenceAsset.h"
#include "Popup/PanelCollection.h"

namespace Quorin {

void PopupCollection::onFirstFrame() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) return;
    if (PanelCollection* panel = panelRelic.get()) panel->setData(registry->listCollectionRelic);
    if (PanelCollection* panel = panelCombination.get()) panel->setData(registry->listCollectionCombination);
    // Clicked in code once its data is set, which makes it the opening tab.
    if (PanelCollection* panel = panelHero.get()) panel->setData(registry->listCollectionHero).onClick();
}

}  // namespace Quorin
