#pragma once

#include <string>

#include "Engine/Canvas.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

// Builders for small UI trees: canvases at the origin and images by centre and size.
inline SceneObject* makeCanvas(const std::string& name, int sortOrder = 0, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::create(name, parent).get();
    o->addComponent<Canvas>()->sortOrder = sortOrder;
    return o;
}

inline SceneObject* makeImage(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size) {
    SceneObject* o = SceneObject::create(name, parent).get();
    o->setAnchoredPosition(centre);
    o->rect().size = size;
    o->addComponent<Image>();
    return o;
}

}  // namespace engine::test
