#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Object.h"
#include "Framework/Utility/WeightedRandomizer.h"

namespace engine {
class Button;
class ParticleEffect;
class Text;
}  // namespace engine

namespace Quorin {

class ILvFate;
class TweenAnimation;

// The spinning strip of the curse and fate popups: every strip cell and then the result cell show
// independent weighted draws with replacement (so one bonus may show in several cells); the
// result shows only once the authored animation has run, and confirming waits for it.
struct BonusSpin {
    engine::Handle<ILvFate> itemMain;
    std::vector<engine::Handle<ILvFate>> listItemSub;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::Button> buttonConfirm;
    std::vector<engine::Handle<engine::ParticleEffect>> listVfx;
    engine::Handle<TweenAnimation> tweenAnimation;

    // Deals the strip and the result from `rated`, stops the effects, locks confirm and restarts
    // the animation. False when `rated` is empty (nothing dealt).
    bool spin(const WeightedRandomizer<std::shared_ptr<WaveBonusAsset>>& rated);
    // At the end of the animation: effects play, confirm opens, the effect text shows.
    void reveal(const std::string& effectText);
    const std::shared_ptr<WaveBonusAsset>& result() const;
    template <typename Asset>
    std::shared_ptr<Asset> resultAs() const {
        return std::dynamic_pointer_cast<Asset>(result());
    }
    // The spin has stopped on a result and confirm is open.
    bool canConfirm() const;
};

}  // namespace Quorin
