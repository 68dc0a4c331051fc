/*
 * Keeps a shared list of enabled cameras, from which main() picks the first active one, and
 * converts points between world units and centred screen pixels. Both conversions measure from the
 * owner's position, or from the origin without an owner, and scale by pixelsPerUnit(); while that
 * is above 0, each undoes the other in x and y.
 */
#include "Engine/Camera.h"

#include <algorithm>
#include <vector>

#include "Engine/Application.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {
// In enable order. Handles, because a reset removes objects without running their handlers.
std::vector<Handle<Camera>>& enabledCameras() {
    static std::vector<Handle<Camera>> list;
    return list;
}
}  // namespace

Camera* Camera::main() {
    auto& list = enabledCameras();
    std::erase_if(list, [](const Handle<Camera>& h) { return !h; });
    for (auto& h : list)
        if (h->isActiveAndEnabled()) return h.get();
    return nullptr;
}

void Camera::onEnable() {
    auto& list = enabledCameras();
    if (std::find(list.begin(), list.end(), Handle<Camera>(this)) == list.end()) list.emplace_back(this);
}

void Camera::onDisable() {
    std::erase_if(enabledCameras(), [this](const Handle<Camera>& h) { return !h || h.get() == this; });
}

float Camera::aspect() const {
    return Screen::height() > 0 && Screen::width() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

float Camera::pixelsPerUnit() const {
    // Written as a negation so that a NaN size also gives 0. A height of 1000 pixels and a size of
    // 5 give 1000 / 10 = 100 pixels per unit.
    if (!(orthographicSize > 0) || Screen::height() <= 0) return 0;
    return Screen::height() / viewHeight();
}

Vector2 Camera::worldToScreenPoint(Vector3 world) const {
    const Vector3 eye = owner() ? owner()->position() : Vector3{};
    return Vector2{world.x - eye.x, world.y - eye.y} * pixelsPerUnit();
}

Vector3 Camera::screenToWorldPoint(Vector2 screen) const {
    const Vector3 eye = owner() ? owner()->position() : Vector3{};
    const float ppu = pixelsPerUnit();
    if (ppu <= 0) return {eye.x, eye.y, 0};
    return {eye.x + screen.x / ppu, eye.y + screen.y / ppu, 0};
}

}  // namespace engine
