#pragma once

#include "Engine/Component.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Object.h"

namespace Quorin {

// Puts a mesh renderer's own material into a fixed render queue when it starts.
class MeshCustomRenderQueue : public engine::Component {
public:
    int renderQueue = 0;
    engine::Handle<engine::MeshRenderer> meshRenderer;

    void apply();
    // Content set-up: an edit re-applies; the mesh renderer on its own object.
    void onValidate() { apply(); }
    void resetReferences();

protected:
    void onFirstFrame() override { apply(); }
};

}  // namespace Quorin
