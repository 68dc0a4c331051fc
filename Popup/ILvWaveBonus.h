#pragma once

#include <memory>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Quorin {

// One card of the wave-bonus choice: the bonus's name in its own colour and its effect text.
class ILvWaveBonus : public engine::Component {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    const std::shared_ptr<WaveBonusAsset>& waveBonusAsset() const { return waveBonusAsset_; }

    void setData(std::shared_ptr<WaveBonusAsset> waveBonusAsset);
    void showSelectedAnimation(bool isSelected);
    // Bound to the card: forwards to the open wave-bonus popup.
    void onClick();

private:
    std::shared_ptr<WaveBonusAsset> waveBonusAsset_;
};

}  // namespace Quorin
