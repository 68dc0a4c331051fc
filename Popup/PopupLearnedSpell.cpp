/*
 * Fills the layout with one chip per spell director of the player, and does nothing when the
 * player, the layout or the template is missing.
 */
#include "Popup/PopupLearnedSpell.h"

#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Game/PlayerMain.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Popup/ILvLearnedSpell.h"

namespace Quorin {

void PopupLearnedSpell::onFirstFrame() {
    const PlayerMain* player = PlayerMain::instance();
    if (!player || !layoutLearnedSpell || !chipTemplate) return;
    for (const auto& [id, director] : player->mapSpellDirector) {
        if (!director) continue;
        engine::Handle<engine::SceneObject> chip = engine::SceneObject::instantiate(*chipTemplate, layoutLearnedSpell.get());
        // The template is kept inactive, so its copy has to be switched on.
        chip->setActive(true);
        if (auto* item = chip->getComponent<ILvLearnedSpell>()) item->setData(*director);
    }
    // Arranged once, after the last chip is in.
    if (auto* group = layoutLearnedSpell->getComponent<engine::LayoutGroup>()) group->layout();
}

}  // namespace Quorin
