#pragma once

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Visual.h"
#include "Engine/Vector.h"

// Whether a random offset has a z part.
enum class Dimension { TwoD = 0, ThreeD = 1 };

// Short forms of common operations on components and scene objects.
class ComponentExtensions {
public:
    // Runs `action` (if any) after `delay` seconds of game time on a routine of `component`; a
    // delay of 0 still waits for a later frame. The routine ends with the component's object, and
    // the returned ref stops it early.
    static engine::RoutineRef invokeDelayed(engine::Component& component, float delay, std::function<void()> action);

    static engine::Color withAlpha(engine::Color color, float alpha) { return color.withAlpha(alpha); }
    static void setAlpha(engine::SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; }
    static void setAlpha(engine::Visual& graphic, float alpha) { graphic.color.a = alpha; }

    // The text labels on the button's object and its active descendants, in the engine's order:
    // the second (third) gets `text` when there is one; otherwise nothing changes.
    static void setTextSecondary(const engine::Component& button, const std::string& text);
    static void setTextTertiary(const engine::Component& button, const std::string& text);

    static void setActiveTrue(engine::SceneObject& obj) { obj.setActive(true); }
    static void setActiveFalse(engine::SceneObject& obj) { obj.setActive(false); }
    // In order; entries whose object is gone are skipped.
    static void setActiveAll(std::span<const engine::Handle<engine::SceneObject>> objects, bool isActive);

    // Uniform in [-range, range].
    static float getRandomSignedNumber(float range);
    // x, then y, each uniform in [-radius, radius]; z a third such draw for ThreeD, else 0.
    static engine::Vector3 getRandomOffsetPosition(float radius, Dimension dimension);

    // The object's components that implement the interface T (inherited interfaces included), in
    // component order.
    template <typename T>
    static std::vector<T*> GetInterfaces(const engine::SceneObject& obj) {
        requireInterface<T>();
        return obj.getComponents<T>();
    }
    // The first of GetInterfaces, or none.
    template <typename T>
    static T* GetInterface(const engine::SceneObject& obj) {
        requireInterface<T>();
        return obj.getComponent<T>();
    }
    // As GetInterfaces over the object and its descendants, skipping inactive objects.
    template <typename T>
    static std::vector<T*> GetInterfacesInChildren(const engine::SceneObject& obj) {
        requireInterface<T>();
        return obj.getComponentsInChildren<T>(false);
    }
    template <typename T>
    static T* GetInterfaceInChildren(const engine::SceneObject& obj) {
        requireInterface<T>();
        return obj.getComponentInChildren<T>(false);
    }

    // The object's component of type T; only when it has none is one added.
    template <typename T>
    static T* addUniqueComponent(engine::SceneObject& obj) {
        if (T* existing = obj.getComponent<T>()) return existing;
        return obj.addComponent<T>();
    }

private:
    // An interface here is an abstract class that is not itself a component.
    template <typename T>
    static constexpr void requireInterface() {
        static_assert(std::is_polymorphic_v<T> && std::is_abstract_v<T> && !std::is_base_of_v<engine::Component, T>,
                      "not an interface: the interface lookups take an abstract class that is not a component");
    }
};
