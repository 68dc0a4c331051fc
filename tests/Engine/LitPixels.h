#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/PixelCanvas.h"

namespace engine::test {

// Lit pixels (any channel above 100): their count and bounding box.
struct Lit {
    int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

inline Lit litPixels(const PixelCanvas& pixels) {
    Lit out;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const Color32 c = pixels.pixel(x, y);
            if (c.r <= 100 && c.g <= 100 && c.b <= 100) continue;
            ++out.count;
            out.x0 = std::min(out.x0, x), out.y0 = std::min(out.y0, y);
            out.x1 = std::max(out.x1, x), out.y1 = std::max(out.y1, y);
        }
    return out;
}

// Whether the lit pixels all lie in x0 .. x1, y0 .. y1 (inclusive).
inline ::testing::AssertionResult litInside(const Lit& lit, int x0, int y0, int x1, int y1) {
    if (lit.x0 >= x0 && lit.x1 <= x1 && lit.y0 >= y0 && lit.y1 <= y1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lit " << lit.x0 << ".." << lit.x1 << " x " << lit.y0 << ".." << lit.y1;
}

}  // namespace engine::test
