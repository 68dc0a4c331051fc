#pragma once

#include <vector>

#include "AssetData/TowerAsset.h"
#include "Engine/Object.h"
#include "Framework/Ui/PopupSingleton.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ILvTower;

// Every tower of the content, one row each: an owned tower is equipped (picked for battle), one
// not owned is bought. The text shows the effect of the tower last picked or previewed.
class PopupTower : public PopupSingleton<PopupTower> {
public:
    // Authored.
    engine::Handle<engine::SceneObject> prefabItem;  // an ILvTower row
    engine::Handle<engine::SceneObject> layoutListItem;
    engine::Handle<engine::Text> textEffect;
    float viewportHeight = 0;

    std::vector<engine::Handle<ILvTower>> listRows;

    // Picks an owned tower: stored, its effect shown, every row redrawn, OnTowerChangedEvent
    // raised. A tower not owned is not picked.
    void equipTower(const TowerAsset& towerAsset);
    void updateTextEffect(const TowerAsset& asset);
    void updateUiAllItems();

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin
