#pragma once

#include "AssetData/EquipmentAsset.h"
#include "AssetData/SpellAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"
#include "Engine/Color.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/SingletonBehaviour.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorin {

// The battle's holder of shared looks and content lists, one per battle scene, set when the scene
// is built. Grade looks are resource names; the lists are what the battle's choices draw from.
class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
public:
    // Root of the template from which one enemy pool per enemy id is made.
    engine::Handle<engine::SceneObject> prefabPoolerEnemy;
    std::map<GradeColor, std::string> mapUpgradeGradeIcon;  // resource names of choice icons
    std::map<GradeColor, engine::Color> mapUpgradeGradeColor;
    std::map<GradeColor, std::string> mapUpgradeGradeFrame;  // resource names of choice frames
    std::vector<std::shared_ptr<SpellUpgradeAsset>> listSpellTrainingAsset;
    std::vector<std::shared_ptr<EquipmentAsset>> listEquipmentAsset;
    std::map<SpellClass, std::shared_ptr<EquipmentAsset>> mapSpellClassRuneAsset;
    std::vector<std::shared_ptr<WaveBonusAsset>> listWaveBonusAsset;
    std::vector<std::shared_ptr<FateAsset>> listFateAsset;
    std::vector<std::shared_ptr<CurseAsset>> listCurseAsset;
    std::map<GradeColor, std::string> mapSpellTraningName;  // display name of a training's grade

    // The rune of a spell class, or none.
    std::shared_ptr<EquipmentAsset> runeOf(SpellClass spellClass) const {
        auto it = mapSpellClassRuneAsset.find(spellClass);
        return it == mapSpellClassRuneAsset.end() ? nullptr : it->second;
    }
};

}  // namespace Quorin
