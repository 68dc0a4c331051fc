#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Lobby/CharacterAnimPreview.h"

namespace Quorin {

// Shows the animated preview of the hero selected in the character picker, idle, under
// `container`; replaced on every OnSelectCharacterEvent (heard while enabled).
class CharacterStage : public engine::Component, public EventListener<OnSelectCharacterEvent> {
public:
    engine::Handle<CharacterAnimPreview> preview;
    engine::Handle<engine::SceneObject> container;

    void OnEvent(OnSelectCharacterEvent) override;

protected:
    void onEnable() override { EventListening::StartEventListener<OnSelectCharacterEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<OnSelectCharacterEvent>(this); }
};

}  // namespace Quorin
