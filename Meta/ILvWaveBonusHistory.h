#pragma once

#include <string_view>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class Text;
}

namespace Quorin {

// One row of the wave-bonus history: the kind's label and the effect text, in the kind's colours
// from MetaWaveBonus::instance().
class ILvWaveBonusHistory : public engine::Component {
public:
    static constexpr std::string_view kLabelCurse = "Curse";
    static constexpr std::string_view kLabelFate = "Fate";
    static constexpr std::string_view kLabelWaveBonus = "Wave Bonus";

    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;

    void setData(const WaveBonusAsset& asset);
};

}  // namespace Quorin
