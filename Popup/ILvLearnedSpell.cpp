/*
 * Fills one spell chip from a spell director, using one class colour for both the frame and the
 * class name.
 */
#include "Popup/ILvLearnedSpell.h"

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Image.h"
#include "Engine/Text.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

void ILvLearnedSpell::setData(const SpellDirector& spellDirector) {
    const auto& spell = spellDirector.spellAsset();
    // Without a spell asset the chip keeps whatever it showed before.
    if (!spell) return;
    if (icon) icon->sprite = spellDirector.isAwakened() ? spell->iconAwakening : spell->icon;
    if (textLevel) textLevel->text = StringUtility::FormatString(kLevelFormat, spellDirector.spellLevel());
    // White stays when there is no registry or its colour map has no entry for the class.
    engine::Color classColor = engine::Color::white();
    if (const PersistenceAsset* registry = PersistenceAsset::instance())
        if (auto it = registry->mapSpellClassColor.find(spell->spellClass); it != registry->mapSpellClassColor.end())
            classColor = it->second;
    if (frame) frame->color = classColor;
    if (markerClass) {
        markerClass->text = std::string(toString(spell->spellClass));
        markerClass->color = classColor;
    }
}

}  // namespace Quorin
