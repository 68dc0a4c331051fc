/*
 * Lays out a two-point line with its texture tiled by length, then slides that texture a little
 * each frame; show restarts the slide from zero.
 */
#include "Framework/Ui/MatchingLine.h"

#include "Engine/Time.h"

namespace Quorin {

using engine::Vector2;
using engine::Vector3;

void MatchingLine::show(Vector2 start, Vector2 end) {
    engine::LineRenderer* l = line.get();
    if (!l) return;
    l->material.textureOffset = {0, 0};
    const Vector2 d = (end - start).normalized();  // zero for ends 1e-5 apart or closer
    const Vector2 a = start - d * offset;
    const Vector2 b = end + d * offset;
    l->points = {Vector3{a.x, a.y, 0}, Vector3{b.x, b.y, 0}};
    // Measured after the offset is added: ends 10 apart with offset 1 span 12, so a
    // textureLengthScale of 3 gives 4 repeats.
    l->material.textureScale = {Vector2::distance(a, b) / textureLengthScale, 1};
}

void MatchingLine::onFrame() {
    if (engine::LineRenderer* l = line.get())
        l->material.textureOffset += Vector2{-1, 0} * (engine::Time::deltaTime() * textureScrollSpeed);
}

}  // namespace Quorin
