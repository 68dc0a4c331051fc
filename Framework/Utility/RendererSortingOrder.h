#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Renderer.h"

namespace Quorin {

// Holds the renderer of its object on a sorting layer (when named) and order, when the object is
// created and every frame, but only while updateEveryFrame is set: with it unset the component
// sets nothing at all.
class RendererSortingOrder : public engine::Component {
public:
    std::string layerName;
    int order = 0;
    bool updateEveryFrame = false;

    void onValidate() { apply(); }

protected:
    void onCreate() override;
    void onFrame() override { apply(); }

private:
    void apply();
    engine::Handle<engine::Renderer> renderer_;
};

}  // namespace Quorin
