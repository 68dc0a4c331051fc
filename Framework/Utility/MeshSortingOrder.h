#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Object.h"

namespace Quorin {

// Holds the mesh renderer of its object on a sorting layer and order: set when the object is
// created and set again every frame in which something else changed them.
class MeshSortingOrder : public engine::Component {
public:
    std::string layerName;
    int order = 0;

    void onValidate() { apply(); }

protected:
    void onCreate() override;
    void onFrame() override { apply(); }

private:
    void apply();
    engine::Handle<engine::MeshRenderer> meshRenderer_;
};

}  // namespace Quorin
