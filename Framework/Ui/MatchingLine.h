#pragma once

#include "Engine/Component.h"
#include "Engine/LineRenderer.h"
#include "Engine/Object.h"
#include "Engine/Vector.h"

namespace Quorin {

// A line between two points whose texture repeats once per textureLengthScale units and scrolls
// along it at textureScrollSpeed (texture lengths per second of game time).
class MatchingLine : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> line;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    float offset = 0;  // each end extended by this much

    void show(engine::Vector2 start, engine::Vector2 end);

protected:
    void onFrame() override;
};

}  // namespace Quorin
