#pragma once

#include <cstdint>

#include "AssetData/RelicAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// A relic's name and effect at one level, which need not be the relic's own (the simulation).
class UiLobbyRelicStat : public engine::Component {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::Text> textLevel;

    std::int32_t level() const { return level_; }
    void simulate(const RelicAsset& relicAsset, std::int32_t level);

private:
    std::int32_t level_ = 0;
};

}  // namespace Quorin
