/*
 * Looks a spell up by id in the registry, the first match winning, and copies its texts, icon and
 * class marker into whichever views are bound.
 */
#include "Game/Lobby/UiLobbyExclusiveSpell.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyGradeLooks.h"
#include "Helper/SpellCatalog.h"

namespace Quorin {

void UiLobbyExclusiveSpell::setSpell(SpellId spellId) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) return;
    const SpellAsset* spell = nullptr;
    for (const auto& s : registry->listSpellAsset)
        if (s && s->spellId == spellId) {
            spell = s.get();
            break;
        }
    // The views are written only after this check, so they cannot end up showing parts of two
    // spells.
    if (!spell) return;
    if (engine::Text* t = textName.get()) t->text = spell->displayName;
    // A spell without upgrades gets an empty description, which also keeps front() from being
    // called on an empty list.
    if (engine::Text* t = textDescription.get())
        t->text = spell->listUpgradeAsset.empty() ? std::string()
                                                  : SpellCatalog::getSpellLevelUpgradeDescription(spell->listUpgradeAsset.front());
    if (engine::Image* i = icon.get()) i->sprite = spell->icon;
    if (IconImageText* marker = markerClass.get()) {
        marker->setText(SpellCatalog::getSpellClassName(spell->spellClass));
        marker->setColor(LobbyGradeLooks::colorOf(spell->spellClass));
    }
}

}  // namespace Quorin
