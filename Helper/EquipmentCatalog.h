#pragma once

#include "AssetData/EquipmentAsset.h"
#include "AssetData/SpellAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quorin {

// Weights, effect and celebration texts of equipment, and trainings shown as equipment.
class EquipmentCatalog {
public:
    static float getEquipmentDropRateByGrade(GradeColor grade);
    // The description alone without values, else filled with the displayed values of listValue.
    static std::string getEquipmentEffect(const EquipmentAsset& equipmentAsset);
    static std::string getWowContent(GradeColor grade);
    // A record for the equipment claim screen, in memory only: the training's icon for the main
    // player, its name, description and grade; every other field at its default.
    static std::shared_ptr<EquipmentAsset> trainingAssetToEquipmentAsset(const SpellUpgradeAsset& trainingAsset);

    // Texts of the game.
    static constexpr std::string_view kWowGreen = "Nice!";
    static constexpr std::string_view kWowBlue = "Great!";
    static constexpr std::string_view kWowPurple = "Awesome!";
    static constexpr std::string_view kWowRed = "Incredible!";
    static constexpr std::string_view kWowOther = "Wow!";
};

}  // namespace Quorin
