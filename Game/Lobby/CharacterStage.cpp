/*
 * Each selection event destroys the current preview, then reads the picker's selected row and
 * instantiates that hero's prefab under `container`.
 */
#include "Game/Lobby/CharacterStage.h"

#include "Game/Lobby/ILvSelectCharacter.h"
#include "Game/Lobby/PanelSelectCharacter.h"
#include "Game/PrefabCatalog.h"

namespace Quorin {

void CharacterStage::OnEvent(OnSelectCharacterEvent) {
    if (CharacterAnimPreview* old = preview.get()) engine::SceneObject::destroy(old->owner());
    preview.reset();
    const PanelSelectCharacter* panel = PanelSelectCharacter::instance();
    const ILvSelectCharacter* item = panel ? panel->selectingItemCharacter() : nullptr;
    engine::SceneObject* parent = container.get();
    // The old preview is already gone by now, so with no selection, hero or container the stage
    // stays empty.
    if (!item || !item->playerInfo() || !parent) return;
    const engine::Handle<CharacterAnimPreview> prefab = PrefabCatalog::getPlayerAnimPreview(item->playerInfo()->id);
    if (!prefab) return;
    CharacterAnimPreview* copy = engine::SceneObject::instantiate(*prefab, parent);
    preview = copy;
    copy->showIdleAnimation();
}

}  // namespace Quorin
