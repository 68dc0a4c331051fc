#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/IconImageText.h"

namespace Quorin {

// The spell only the shown hero has: name, first level's effect, icon and class marker.
class UiLobbyExclusiveSpell : public engine::Component {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textDescription;
    engine::Handle<IconImageText> markerClass;
    engine::Handle<engine::Image> icon;

    // Leaves everything as it was when the registry has no such spell.
    void setSpell(SpellId spellId);
};

}  // namespace Quorin
