#pragma once

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SpriteRenderer.h"

namespace Quorin {

// A bar drawn with two sliced sprites outside the UI canvas (a health bar over an enemy): the
// fill's drawn width shows the value, and an empty bar still shows a sliver of kMinFillWidth.
class ProgressBarNonCanvasSliced : public engine::Component {
public:
    static constexpr float kMinFillWidth = 0.015f;  // world units

    engine::Handle<engine::SpriteRenderer> background;
    engine::Handle<engine::SpriteRenderer> fill;
    float width = 1;  // world units
    float fillWidthPadding = 0;  // inset of the fill on each side

    float value() const { return value_; }
    // Background `width` wide, the fill the full inner width whatever the value (until the next
    // setValue). Heights stay.
    virtual void setWidth(float width);
    // Clamped to 0..1 (not a number reads as 0); the fill becomes value × width − 2 × padding wide,
    // at least kMinFillWidth.
    virtual void setValue(float value);
    float fillSizeX() const;
    void setFillColor(engine::Color color);

private:
    float value_ = 0;
};

}  // namespace Quorin
