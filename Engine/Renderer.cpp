#include "Engine/Renderer.h"

#include <algorithm>

#include "Engine/SceneObject.h"

namespace engine {

namespace {
std::vector<std::string>& layerList() {
    static std::vector<std::string> layers{SortingLayers::kDefault};
    return layers;
}
}  // namespace

void SortingLayers::define(std::vector<std::string> names) {
    std::vector<std::string> out;
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) out.emplace_back(kDefault);
    for (auto& n : names)
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    layerList() = std::move(out);
}

const std::vector<std::string>& SortingLayers::names() { return layerList(); }

bool SortingLayers::exists(const std::string& name) {
    const auto& l = layerList();
    return std::find(l.begin(), l.end(), name) != l.end();
}

int SortingLayers::indexOf(const std::string& name) {
    const auto& l = layerList();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), kDefault);
    return static_cast<int>(it - l.begin());
}

void SortingLayers::reset() { layerList() = {kDefault}; }

SortKey Renderer::sortKey() const {
    const int layer = SortingLayers::indexOf(sortingLayerName);
    SortKey key{layer, sortingOrder, layer, sortingOrder};
    if (SceneObject* o = owner()) {
        if (auto* group = o->getComponentInParent<SortingGroup>(true)) {
            key.layer = SortingLayers::indexOf(group->sortingLayerName);
            key.order = group->sortingOrder;
        }
    }
    return key;
}

}  // namespace engine
