/*
 * Stores the given item before raising the event, so a listener that asks selectingItemCharacter()
 * finds the new choice.
 */
#include "Game/Lobby/PanelSelectCharacter.h"

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Lobby/ILvSelectCharacter.h"

namespace Quorin {

void PanelSelectCharacter::onSelectItemCharacter(ILvSelectCharacter* item) {
    selecting_ = item;
    EventBus::TriggerEvent(OnSelectCharacterEvent{});
}

}  // namespace Quorin
