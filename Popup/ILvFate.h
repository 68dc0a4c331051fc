#pragma once

#include <memory>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class Image;
}

namespace Quorin {

// One cell of a curse or fate spin: the bonus's icon.
class ILvFate : public engine::Component {
public:
    engine::Handle<engine::Image> icon;

    const std::shared_ptr<WaveBonusAsset>& bonusAsset() const { return bonusAsset_; }
    void setData(std::shared_ptr<WaveBonusAsset> bonusAsset);

private:
    std::shared_ptr<WaveBonusAsset> bonusAsset_;
};

}  // namespace Quorin
