/*
 * Colour value types for the engine. The arithmetic works on all four channels, alpha included,
 * and nothing clamps, so a sum or difference can leave [0, 1].
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t is not clamped: from 0 to 1, t = 1.5 gives 1.5. Alpha is blended like the other channels.
    static constexpr Color lerp(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Colour with byte channels.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
