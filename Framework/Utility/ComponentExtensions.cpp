#include "Framework/Utility/ComponentExtensions.h"

#include "Engine/Random.h"

namespace {

engine::Routine runDelayed(float delay, std::function<void()> action) {
    co_await engine::wait::seconds(delay);
    if (action) action();
}

}  // namespace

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
    const float x = engine::Random::range(-radius, radius);
    const float y = engine::Random::range(-radius, radius);
    const float z = dimension == Dimension::ThreeD ? engine::Random::range(-radius, radius) : 0.f;
    return {x, y, z};
}
