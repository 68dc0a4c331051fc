#pragma once

#include <cstdint>
#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// A hero's battle stats at one level, which need not be the hero's own (the level simulation).
class UiLobbyHeroStat : public engine::Component {
public:
    static constexpr std::string_view kPercentFormat = "{0}%";
    static constexpr std::string_view kLevelPrefix = "Lv.";

    engine::Handle<engine::Text> textAttack;
    engine::Handle<engine::Text> textCritRate;
    engine::Handle<engine::Text> textCritDamage;
    engine::Handle<engine::Text> textReroll;
    engine::Handle<engine::Text> textStartCoin;
    engine::Handle<engine::Text> textLevel;

    std::int32_t level() const { return level_; }
    void simulate(HeroGrade grade, std::int32_t level);

private:
    std::int32_t level_ = 0;
};

}  // namespace Quorin
