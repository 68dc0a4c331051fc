/*
 * Draws white shapes on a black canvas and measures the result through the red channel. coverageOf
 * turns a finished canvas into an area in pixels, which two tests compare with an area known from
 * geometry or from a mask's size. The clip test needs no sums and looks only at which pixels are
 * lit. Black has to be laid down first, since any red already there would count as coverage.
 */
#include "Engine/PixelCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace engine::test {

namespace {

// White drawn on black: the red channel is the coverage.
struct Coverage {
    double total = 0;
    int partial = 0;
};

Coverage coverageOf(const PixelCanvas& c) {
    Coverage out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int r = c.pixel(x, y).r;
            // Red 255 adds one whole pixel and red 51 adds 0.2, so the total is an area in pixels.
            out.total += r / 255.0;
            if (r > 0 && r < 255) ++out.partial;
        }
    return out;
}

}  // namespace

// Smoothed edges: the covered area is the shape's (to a per cent), with partly covered
// pixels along the edge and a solid inside.
TEST(PixelCanvasTest, SmoothedShapesCoverTheirArea) {
    const Color white = Color::white();
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        const char* name;
        std::function<void(PixelCanvas&)> draw;
        double area;
        // A point whose pixel must be fully white; a negative x skips that check.
        Vector2 inside;
    };
    const Case cases[] = {
        {"square turned 30 degrees",
         [&](PixelCanvas& c) {
             Vector2 pts[4];
             for (int i = 0; i < 4; ++i) {
                 const float a = pi / 6 + static_cast<float>(i) * pi / 2;
                 // The corners lie on a circle of radius 20 / sqrt(2), about 14.14, which gives
                 // sides of 20 and an area of 400.
                 pts[i] = Vector2{50.3f, 49.6f} + Vector2{std::cos(a), std::sin(a)} * (20 / std::sqrt(2.0f));
             }
             c.fillPolygon(pts, 4, white);
         },
         400, {50, 50}},
        {"thin triangle",
         [&](PixelCanvas& c) {
             const Vector2 pts[3] = {{10.2f, 20.7f}, {90.4f, 30.1f}, {15.5f, 26.3f}};
             c.fillPolygon(pts, 3, white);
         },
         0.5 * std::fabs((90.4 - 10.2) * (26.3 - 20.7) - (15.5 - 10.2) * (30.1 - 20.7)), {30, 24}},
        {"ellipse", [&](PixelCanvas& c) { c.fillEllipse({50.4f, 50.8f}, {30, 12.5f}, white); }, pi * 30 * 12.5, {50, 50}},
        {"thick line",
         [&](PixelCanvas& c) { c.line({10.5f, 10.2f}, {90.1f, 70.7f}, 6, 6, white); },
         6 * std::hypot(79.6, 60.5), {50, 40}},
        {"line thinner than a pixel (drawn fainter)",
         [&](PixelCanvas& c) { c.line({10, 90}, {90, 20}, 0.5f, 0.5f, white); }, 0.5 * std::hypot(80.0, 70.0), {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas canvas(100, 100);
        canvas.clear(Color::black());
        c.draw(canvas);
        const Coverage got = coverageOf(canvas);
        // The extra pixel matters for small areas: the thin line covers about 53, where a per cent
        // alone would allow only half a pixel.
        EXPECT_NEAR(got.total, c.area, c.area * 0.01 + 1);
        EXPECT_GT(got.partial, 10) << "edges are smoothed";
        if (c.inside.x >= 0) {
            EXPECT_EQ(canvas.pixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)).r, 255);
        }
    }
}

TEST(PixelCanvasTest, SmoothedEdgesStayInsideTheClip) {
    PixelCanvas canvas(100, 100);
    canvas.clear(Color::black());
    canvas.pushClip({20, 30, 40, 20});
    // The clip's farthest corner, (20, 30), lies about 36 from the centre, within the radius of
    // 45, so the ellipse alone must light the whole clip.
    canvas.fillEllipse({50, 50}, {45, 45}, Color::white());
    const Vector2 pts[3] = {{-500, -400}, {900, 10}, {10, 1e9f}};  // far beyond the canvas
    canvas.fillPolygon(pts, 3, Color::white());
    canvas.popClip();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inClip = x >= 20 && x < 60 && y >= 30 && y < 50;
            ASSERT_EQ(canvas.pixel(x, y).r > 0, inClip) << x << ", " << y;
        }
}

TEST(PixelCanvasTest, ATurnedMaskKeepsItsCoverage) {
    AlphaMask mask{10, 4, std::vector<std::uint8_t>(40, 255)};
    PixelCanvas canvas(40, 40);
    canvas.clear(Color::black());
    // Turned a quarter: rows run down the canvas, columns to the left.
    canvas.drawMask(mask, {20, 10}, {0, 1}, Color::white());
    // The mask holds 10 x 4 full values, and turning it must neither lose nor add area.
    EXPECT_NEAR(coverageOf(canvas).total, 40, 2);
    EXPECT_EQ(canvas.pixel(18, 15).r, 255);
    EXPECT_EQ(canvas.pixel(21, 15).r, 0);
    EXPECT_EQ(canvas.pixel(18, 21).r, 0);
}

}  // namespace engine::test
