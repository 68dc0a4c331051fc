#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// A titled line of an ability's description; its texts are set by whoever lays it out.
class ItemAbilityDescription : public engine::Component {
public:
    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textValue;
};

}  // namespace Quorin
