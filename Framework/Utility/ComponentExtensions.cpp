/*
 * Helpers over a component's routines, its text labels and the engine's random source. Both text
 * setters go through setNthText, and invokeDelayed hosts runDelayed on the given component.
 */
#include "Framework/Utility/ComponentExtensions.h"

#include "Engine/Random.h"
#include "Engine/Text.h"

namespace {

// Parameters are taken by value so that the coroutine frame owns them; a reference could dangle
// once invokeDelayed has returned.
engine::Routine runDelayed(float delay, std::function<void()> action) {
    co_await engine::wait::seconds(delay);
    if (action) action();
}

void setNthText(const engine::Component& button, std::size_t index, const std::string& text) {
    if (!button.owner()) return;
    std::vector<engine::Text*> labels = button.owner()->getComponentsInChildren<engine::Text>(false);
    // The index counts from 0, so index 1 needs at least two labels; with fewer the text is
    // dropped.
    if (labels.size() > index) labels[index]->text = text;
}

}  // namespace

void ComponentExtensions::setTextSecondary(const engine::Component& button, const std::string& text) {
    setNthText(button, 1, text);
}

void ComponentExtensions::setTextTertiary(const engine::Component& button, const std::string& text) {
    setNthText(button, 2, text);
}

engine::RoutineRef ComponentExtensions::invokeDelayed(engine::Component& component, float delay,
                                                      std::function<void()> action) {
    return component.startRoutine(runDelayed(delay, std::move(action)));
}

void ComponentExtensions::setActiveAll(std::span<const engine::Handle<engine::SceneObject>> objects, bool isActive) {
    for (const auto& obj : objects)
        if (obj) obj->setActive(isActive);
}

float ComponentExtensions::getRandomSignedNumber(float range) { return engine::Random::range(-range, range); }

engine::Vector3 ComponentExtensions::getRandomOffsetPosition(float radius, Dimension dimension) {
    // Each axis is drawn separately, so the offset fills a square or cube, not a circle: with
    // radius 1 a 2D corner lies about 1.41 away.
    const float x = engine::Random::range(-radius, radius);
    const float y = engine::Random::range(-radius, radius);
    const float z = dimension == Dimension::ThreeD ? engine::Random::range(-radius, radius) : 0.f;
    return {x, y, z};
}
