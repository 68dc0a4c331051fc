#pragma once

#include "AssetData/Vocabulary.h"
#include "Framework/Utility/SingletonBehaviour.h"

#include <map>
#include <string>

namespace Quorin {

// The battle's holder of shared looks and content, set in the battle scene. Only the grade looks
// of spell trainings so far; the battle's content lists join it with the battle.
class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
public:
    std::map<GradeColor, std::string> mapUpgradeGradeIcon;  // resource names of training icons
    std::map<GradeColor, std::string> mapSpellTraningName;  // display name of a training's grade
};

}  // namespace Quorin
