#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Game/Lobby/ILvLobbyHero.h"

namespace Quorin {

// Every hero of the registry as a row under `layout`, built once at its first frame, in registry
// order; the picked hero's row is then tapped, which selects it.
class UiLobbyListHero : public engine::Component {
public:
    engine::Handle<ILvLobbyHero> prefabItem;  // a template
    engine::Handle<engine::SceneObject> layout;

    const std::vector<engine::Handle<ILvLobbyHero>>& listRows() const { return rows_; }

protected:
    void onFirstFrame() override;

private:
    std::vector<engine::Handle<ILvLobbyHero>> rows_;
};

}  // namespace Quorin
