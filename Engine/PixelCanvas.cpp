#include "Engine/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int toByte(float v) { return v >= 1 ? 255 : (v > 0 ? static_cast<int>(v * 255 + 0.5f) : 0); }

// Pixel rows and columns whose centres lie in [a, b).
int firstCentre(float a) { return static_cast<int>(std::ceil(a - 0.5f)); }

}  // namespace

void PixelCanvas::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    clips_.assign(1, {0, 0, width_, height_});
}

Color32 PixelCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelCanvas::clear(Color c) {
    const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(toByte(c.r)), static_cast<std::uint8_t>(toByte(c.g)),
                                  static_cast<std::uint8_t>(toByte(c.b)), static_cast<std::uint8_t>(toByte(c.a))};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, &pixels_[i]);
}

void PixelCanvas::pushClip(Rect r) {
    const Clip& top = clips_.back();
    Clip c{std::max(top.x0, firstCentre(r.x)), std::max(top.y0, firstCentre(r.y)),
           std::min(top.x1, firstCentre(r.x + r.width)), std::min(top.y1, firstCentre(r.y + r.height))};
    c.x1 = std::max(c.x1, c.x0);
    c.y1 = std::max(c.y1, c.y0);
    clips_.push_back(c);
}

void PixelCanvas::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

// One row of a shape: pixels x0 .. x1 (half-open) of row y, clipped, blended.
void PixelCanvas::span(int y, int x0, int x1, std::uint32_t rgb, int alpha) {
    const Clip& clip = clips_.back();
    if (y < clip.y0 || y >= clip.y1) return;
    x0 = std::max(x0, clip.x0);
    x1 = std::min(x1, clip.x1);
    if (x0 >= x1 || alpha <= 0) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x0) * 4];
    const int r = rgb & 0xff, g = (rgb >> 8) & 0xff, b = (rgb >> 16) & 0xff;
    if (alpha >= 255) {
        for (int x = x0; x < x1; ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>(r);
            p[1] = static_cast<std::uint8_t>(g);
            p[2] = static_cast<std::uint8_t>(b);
            p[3] = 255;
        }
        return;
    }
    const int keep = 255 - alpha;
    for (int x = x0; x < x1; ++x, p += 4) {
        p[0] = static_cast<std::uint8_t>((r * alpha + p[0] * keep + 127) / 255);
        p[1] = static_cast<std::uint8_t>((g * alpha + p[1] * keep + 127) / 255);
        p[2] = static_cast<std::uint8_t>((b * alpha + p[2] * keep + 127) / 255);
        p[3] = static_cast<std::uint8_t>(alpha + p[3] * keep / 255);
    }
}

namespace {
std::uint32_t packRgb(Color c) {
    return static_cast<std::uint32_t>(toByte(c.r)) | static_cast<std::uint32_t>(toByte(c.g)) << 8 |
           static_cast<std::uint32_t>(toByte(c.b)) << 16;
}
}  // namespace

void PixelCanvas::fillRect(Rect r, Color c) {
    const int alpha = toByte(c.a);
    if (alpha <= 0 || !(r.width > 0) || !(r.height > 0)) return;
    const int y0 = firstCentre(r.y), y1 = firstCentre(r.y + r.height);
    const int x0 = firstCentre(r.x), x1 = firstCentre(r.x + r.width);
    const std::uint32_t rgb = packRgb(c);
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) span(y, x0, x1, rgb, alpha);
}

void PixelCanvas::fillPolygon(const Vector2* pts, int count, Color c) {
    const int alpha = toByte(c.a);
    if (count < 3 || alpha <= 0) return;
    float top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    if (!std::isfinite(top) || !std::isfinite(bottom)) return;
    const std::uint32_t rgb = packRgb(c);
    const int y0 = std::max(firstCentre(top), 0), y1 = std::min(firstCentre(bottom), height_);
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int i = 0; i < count; ++i) {
            const Vector2 a = pts[i], b = pts[(i + 1) % count];
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                const float x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left <= right) span(y, firstCentre(left), firstCentre(right), rgb, alpha);
    }
}

void PixelCanvas::fillEllipse(Vector2 centre, Vector2 radii, Color c) {
    const int alpha = toByte(c.a);
    if (alpha <= 0 || !(radii.x > 0) || !(radii.y > 0)) return;
    const std::uint32_t rgb = packRgb(c);
    const int y0 = std::max(firstCentre(centre.y - radii.y), 0);
    const int y1 = std::min(firstCentre(centre.y + radii.y), height_);
    for (int y = y0; y < y1; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - centre.y) / radii.y;
        const float half = radii.x * std::sqrt(std::max(0.0f, 1 - dy * dy));
        span(y, firstCentre(centre.x - half), firstCentre(centre.x + half), rgb, alpha);
    }
}

void PixelCanvas::line(Vector2 a, Vector2 b, float w0, float w1, Color c) {
    const Vector2 d = b - a;
    const float len = d.length();
    if (!(len > 0)) return;
    const Vector2 n{-d.y / len, d.x / len};
    const float h0 = std::max(w0, 1.0f) / 2, h1 = std::max(w1, 1.0f) / 2;
    const Vector2 quad[4] = {a + n * h0, b + n * h1, b - n * h1, a - n * h0};
    fillPolygon(quad, 4, c);
}

void PixelCanvas::drawMask(const AlphaMask& mask, int x, int y, Color c) {
    const int alpha = toByte(c.a);
    if (alpha <= 0) return;
    const std::uint32_t rgb = packRgb(c);
    for (int row = 0; row < mask.height; ++row) {
        const std::uint8_t* cov = &mask.coverage[static_cast<std::size_t>(row) * mask.width];
        for (int col = 0; col < mask.width; ++col)
            if (cov[col]) span(y + row, x + col, x + col + 1, rgb, cov[col] * alpha / 255);
    }
}

}  // namespace engine
