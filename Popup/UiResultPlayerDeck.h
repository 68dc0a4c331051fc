#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Popup/ILvResultHero.h"

namespace Quorin {

// The player on the result screen: avatar, nickname, account level and the heroes that fought.
// The result popup fills it; it has no behaviour of its own.
class UiResultPlayerDeck : public engine::Component {
public:
    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textLevel;
    std::vector<engine::Handle<ILvResultHero>> listItemHero;
};

}  // namespace Quorin
