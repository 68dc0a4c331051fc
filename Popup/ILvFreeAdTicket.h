#pragma once

#include "Engine/Button.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// One row of the free-ad-ticket screen: the tickets it gives, its condition and its price.
class ILvFreeAdTicket : public engine::Component {
public:
    engine::Handle<engine::Text> textAmount;
    engine::Handle<engine::Text> textCondition;
    engine::Handle<engine::Text> textPrice;
    engine::Handle<engine::Button> button;

    // Content set-up: the first button among its children.
    void reset();
};

}  // namespace Quorin
