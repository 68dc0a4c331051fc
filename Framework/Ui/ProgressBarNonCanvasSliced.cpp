/*
 * Turns a value into the drawn width of the fill sprite, scaled by the width that setWidth stored.
 */
#include "Framework/Ui/ProgressBarNonCanvasSliced.h"

#include <algorithm>

namespace Quorin {

void ProgressBarNonCanvasSliced::setWidth(float newWidth) {
    width = newWidth;
    if (background) background->size.x = width;
    if (fill) fill->size.x = width - 2 * fillWidthPadding;
}

void ProgressBarNonCanvasSliced::setValue(float v) {
    value_ = v > 0 ? std::min(v, 1.f) : 0.f;  // NaN fails the test and reads as 0
    // With width 2 and padding 0.1, a value of 0.5 draws 0.8; 0.05 would give -0.1, so the minimum
    // is used.
    if (fill) fill->size.x = std::max(value_ * width - 2 * fillWidthPadding, kMinFillWidth);
}

float ProgressBarNonCanvasSliced::fillSizeX() const { return fill ? fill->size.x : 0.f; }

void ProgressBarNonCanvasSliced::setFillColor(engine::Color color) {
    if (fill) fill->color = color;
}

}  // namespace Quorin
