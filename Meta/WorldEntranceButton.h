/*
 * Builds a clickable, labelled entrance under a given parent and returns its object, owned by the
 * scene. The caller picks the behaviour through the Entrance type.
 */
#pragma once

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"

namespace Quorin {

// The look of the World page's entrances: a button with a centred label.
class WorldEntranceButton {
public:
    static constexpr float kWidth = 420;
    static constexpr float kHeight = 150;

    // Entrance must be a component with an onClick() that takes no arguments.
    template <typename Entrance>
    static engine::SceneObject* create(engine::SceneObject& parent, const char* name, const char* label) {
        engine::SceneObject* object = engine::SceneObject::create(name, &parent).get();
        object->rect().size = {kWidth, kHeight};
        object->addComponent<engine::Image>()->sprite = "WorldEntrance";
        auto* entrance = object->addComponent<Entrance>();
        // The click handler keeps a handle, not the raw pointer, so a click after the entrance is
        // gone does nothing.
        const engine::Handle<Entrance> target(entrance);
        object->addComponent<engine::Button>()->onClick.add([target] {
            if (Entrance* e = target.get()) e->onClick();
        });
        engine::SceneObject* text = engine::SceneObject::create("Label", object).get();
        text->rect().size = {kWidth, kHeight};
        auto* t = text->addComponent<engine::Text>();
        t->text = label;
        t->fontSize = 48;
        t->alignment = engine::TextAlignment::Center;
        // The label covers the whole button, so it must not catch the clicks itself.
        t->raycastTarget = false;
        return object;
    }
};

}  // namespace Quorin
