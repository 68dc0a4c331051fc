#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quorin {

class SpellDirector;

// One chip of the learned-spell list: the spell's icon (awakened or not) in its class's colour,
// its level and its class's name.
class ILvLearnedSpell : public engine::Component {
public:
    static constexpr std::string_view kLevelFormat = "Lv.{0}";

    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::Text> markerClass;

    void setData(const SpellDirector& spellDirector);
};

}  // namespace Quorin
