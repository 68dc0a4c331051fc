#pragma once

#include <cstdint>
#include <string_view>

#include "AssetData/CollectionAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class SliderText;

// One hero or relic of a collection: its picture and how far its level is toward the level the
// collection's next level needs (the maximum marker once nothing more is needed).
class UiCollectionCell : public engine::Component {
public:
    static constexpr std::string_view kLevelFormat = "{0}/{1}";
    static constexpr std::string_view kMaxText = "MAX";

    // Authored.
    engine::Handle<engine::SceneObject> itemResourceContainer;
    engine::Handle<SliderText> sliderLevel;
    engine::Handle<engine::Text> textName;  // the hero's or relic's name; may be none

    void setData(const CollectionCell& collectionCell, std::int32_t requiredLevel);
};

}  // namespace Quorin
