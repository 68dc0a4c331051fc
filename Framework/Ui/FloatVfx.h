#pragma once

#include "Engine/Component.h"
#include "Engine/Vector.h"

namespace engine {
class RandomStream;
}

namespace Quorin {

// An effect that rises from a point and hides at the end (a pooled copy is free again once hidden).
class FloatVfx : public engine::Component {
public:
    static constexpr float kRiseSeconds = 1;
    static constexpr float kSpreadX = 0.2f;  // world units either side
    static constexpr float kSpreadY = 0.1f;

    // World units risen over the second.
    float rangeY = 0.5f;
    // Where the spread is drawn from; the shared engine source when none.
    engine::RandomStream* randomStream = nullptr;

    // At `position` plus a random spread, rising linearly by rangeY over kRiseSeconds of game time,
    // then hidden. A show while one runs starts over. `position` is in the parent's space (a world
    // layer over a canvas, or the world itself for a parent at the origin).
    void show(engine::Vector3 position);

protected:
    // At the end of show.
    virtual void onShown() {}
};

}  // namespace Quorin
