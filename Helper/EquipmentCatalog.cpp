/*
 * Maps a grade to a drop weight and a celebration text, and turns equipment or a training into
 * what the screens show. Nothing is stored here: each call works from its arguments, except that
 * the training record also takes its icon for the current main player.
 */
#include "Helper/EquipmentCatalog.h"

#include "Framework/Utility/StringUtility.h"
#include "Helper/GameSession.h"
#include "Helper/SpellCatalog.h"

#include <span>
#include <vector>

namespace Quorin {

float EquipmentCatalog::getEquipmentDropRateByGrade(GradeColor grade) {
    switch (grade) {
    case GradeColor::Green: return 0.75f;
    case GradeColor::Blue: return 0.5f;
    case GradeColor::Purple: return 0.25f;
    case GradeColor::Red: return 0.08f;
    case GradeColor::Cyan: return 0.04f;
    // A grade without a case weighs 1, more than Green. The five listed weights add up to 1.62, so
    // they are not shares of a single draw.
    default: return 1;
    }
}

std::string EquipmentCatalog::getEquipmentEffect(const EquipmentAsset& equipmentAsset) {
    if (equipmentAsset.listValue.empty()) return equipmentAsset.description;
    std::vector<FormatArg> args;
    args.reserve(equipmentAsset.listValue.size());
    // Arguments follow the order of listValue, so reordering that list changes which value fills
    // which place in the description.
    for (const ValueFormation& v : equipmentAsset.listValue) args.emplace_back(v.displayedValue());
    return StringUtility::FormatString(equipmentAsset.description, std::span<const FormatArg>(args));
}

std::string EquipmentCatalog::getWowContent(GradeColor grade) {
    switch (grade) {
    case GradeColor::Green: return std::string(kWowGreen);
    case GradeColor::Blue: return std::string(kWowBlue);
    case GradeColor::Purple: return std::string(kWowPurple);
    case GradeColor::Red: return std::string(kWowRed);
    // Cyan has its own drop weight but no text of its own, so it lands here.
    default: return std::string(kWowOther);
    }
}

std::shared_ptr<EquipmentAsset> EquipmentCatalog::trainingAssetToEquipmentAsset(const SpellUpgradeAsset& trainingAsset) {
    auto equipment = std::make_shared<EquipmentAsset>();
    equipment->icon = SpellCatalog::getSpellUpgradeIcon(GameSession::mainPlayer(), trainingAsset, 0);
    equipment->displayName = trainingAsset.displayName;
    equipment->description = SpellCatalog::getSpellTrainingDescription(trainingAsset);
    equipment->grade = trainingAsset.grade;
    return equipment;
}

}  // namespace Quorin
