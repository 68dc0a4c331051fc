#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Game/Lobby/ILvLobbyRelic.h"

namespace Quorin {

// Every relic of the registry (sorted by grade by the relic store) as a row under `layout`, built
// once at its first frame; one frame later the first row is tapped, which selects its relic.
class UiLobbyListRelic : public engine::Component {
public:
    engine::Handle<ILvLobbyRelic> prefabItem;  // a template
    engine::Handle<engine::SceneObject> layout;

    const std::vector<engine::Handle<ILvLobbyRelic>>& listRows() const { return rows_; }

protected:
    void onFirstFrame() override;

private:
    std::vector<engine::Handle<ILvLobbyRelic>> rows_;
};

}  // namespace Quorin
