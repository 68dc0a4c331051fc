/*
 * Tells root canvases from nested ones and gives a root's object the screen's pixel size, on
 * enable and again through fitRootsToScreen().
 */
#include "Engine/Canvas.h"

#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/UiHitTest.h"

namespace engine {

bool Canvas::isRoot() const {
    const SceneObject* o = owner();
    if (!o) return true;
    // The walk starts at the parent because the object itself carries this canvas and would
    // otherwise be found.
    for (const SceneObject* p = o->parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

Vector2 Canvas::size() const {
    if (isRoot()) return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return owner() ? owner()->rectSize() : Vector2{};
}

void Canvas::onEnable() {
    if (isRoot()) owner()->rect().size = size();
}

}  // namespace engine

namespace engine {

void Canvas::fitRootsToScreen() {
    for (Canvas* c : UiHitTest::canvasesInDrawOrder())
        if (c->isRoot()) c->owner()->rect().size = c->size();
}

}  // namespace engine
