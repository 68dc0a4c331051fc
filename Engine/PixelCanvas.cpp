#include "Engine/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

int toByte(float v) { return v >= 1 ? 255 : (v > 0 ? static_cast<int>(v * 255 + 0.5f) : 0); }

// Pixel rows and columns whose centres lie in [a, b).
int firstCentre(float a) { return static_cast<int>(std::ceil(a - 0.5f)); }

// Rounding to whole pixels without a library call; far outside any canvas is held to ±1e9.
int floorInt(float v) {
    v = std::clamp(v, -1e9f, 1e9f);
    const int i = static_cast<int>(v);
    return i - (static_cast<float>(i) > v);
}

int ceilInt(float v) {
    v = std::clamp(v, -1e9f, 1e9f);
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v);
}

std::uint32_t packRgb(Color c) {
    return static_cast<std::uint32_t>(toByte(c.r)) | static_cast<std::uint32_t>(toByte(c.g)) << 8 |
           static_cast<std::uint32_t>(toByte(c.b)) << 16;
}

// `count` pixels from `p` set to the packed RGBA value (red in the low byte, as laid out in memory
// on a little-endian machine).
void fillWords(std::uint8_t* p, int count, std::uint32_t rgba) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(rgba), static_cast<std::uint8_t>(rgba >> 8),
                                   static_cast<std::uint8_t>(rgba >> 16), static_cast<std::uint8_t>(rgba >> 24)};
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    for (int i = 0; i < count; ++i) std::memcpy(p + i * 4, &word, 4);
}

// The colour (packed by packRgb) over one pixel by `alpha` (0 .. 255): two channels at a time in
// the halves of a 32-bit word, alpha taken as opaque so that the result's alpha is the union.
[[gnu::always_inline]] inline void mix(std::uint8_t* p, std::uint32_t rgb, int alpha) {
    std::uint32_t dst = p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    const std::uint32_t src = rgb | 0xff000000u, a = static_cast<std::uint32_t>(alpha), keep = 255 - a;
    auto lanes = [&](std::uint32_t s, std::uint32_t d) {
        std::uint32_t v = s * a + d * keep + 0x00800080u;
        return ((v + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;  // each lane / 255, rounded
    };
    dst = lanes(src & 0x00ff00ffu, dst & 0x00ff00ffu) | lanes((src >> 8) & 0x00ff00ffu, (dst >> 8) & 0x00ff00ffu) << 8;
    p[0] = static_cast<std::uint8_t>(dst), p[1] = static_cast<std::uint8_t>(dst >> 8);
    p[2] = static_cast<std::uint8_t>(dst >> 16), p[3] = static_cast<std::uint8_t>(dst >> 24);
}

}  // namespace

PixelCanvas& PixelCanvas::operator=(const PixelCanvas& other) {
    if (this == &other) return *this;
    width_ = other.width_, height_ = other.height_;
    pixels_ = other.pixels_;
    const bool owned = other.data_ == other.pixels_.data();
    data_ = owned ? pixels_.data() : other.data_;
    clips_ = other.clips_;
    recording_ = other.recording_;
    return *this;
}

void PixelCanvas::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    data_ = pixels_.data();
    clips_.assign(1, {0, 0, width_, height_});
}

void PixelCanvas::viewRows(PixelCanvas& frame, int y0, int y1) {
    width_ = frame.width_, height_ = frame.height_;
    pixels_.clear();
    data_ = frame.data_;
    y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, y0, height_);
    clips_.assign(1, {0, y0, width_, y1});
    recording_ = nullptr;
}

Color32 PixelCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelCanvas::clear(Color c) {
    if (recording_) return recording_->add({.kind = CanvasRecording::Kind::Clear, .color = c});
    const Clip& rows = clips_.front();
    if (rows.y1 <= rows.y0) return;
    fillWords(data_ + static_cast<std::size_t>(rows.y0) * width_ * 4, width_ * (rows.y1 - rows.y0),
              packRgb(c) | static_cast<std::uint32_t>(toByte(c.a)) << 24);
}

void PixelCanvas::pushClip(Rect r) {
    if (recording_) return recording_->add({.kind = CanvasRecording::Kind::PushClip, .a = {r.x, r.y}, .b = {r.width, r.height}});
    const Clip& top = clips_.back();
    Clip c{std::max(top.x0, firstCentre(r.x)), std::max(top.y0, firstCentre(r.y)),
           std::min(top.x1, firstCentre(r.x + r.width)), std::min(top.y1, firstCentre(r.y + r.height))};
    c.x1 = std::max(c.x1, c.x0);
    c.y1 = std::max(c.y1, c.y0);
    clips_.push_back(c);
}

void PixelCanvas::popClip() {
    if (recording_) return recording_->add({.kind = CanvasRecording::Kind::PopClip});
    if (clips_.size() > 1) clips_.pop_back();
}

// One row of a shape: pixels x0 .. x1 (half-open) of row y, clipped, blended.
void PixelCanvas::span(int y, int x0, int x1, std::uint32_t rgb, int alpha) {
    const Clip& clip = clips_.back();
    if (y < clip.y0 || y >= clip.y1) return;
    x0 = std::max(x0, clip.x0);
    x1 = std::min(x1, clip.x1);
    if (x0 >= x1 || alpha <= 0) return;
    std::uint8_t* p = &data_[(static_cast<std::size_t>(y) * width_ + x0) * 4];
    if (alpha >= 255) {
        fillWords(p, x1 - x0, rgb | 0xff000000u);
        return;
    }
    for (int x = x0; x < x1; ++x, p += 4) mix(p, rgb, alpha);
}


void PixelCanvas::fillRect(Rect r, Color c) {
    if (recording_) return recording_->add({.kind = CanvasRecording::Kind::FillRect, .color = c, .a = {r.x, r.y}, .b = {r.width, r.height}});
    const int alpha = toByte(c.a);
    if (alpha <= 0 || !(r.width > 0) || !(r.height > 0)) return;
    const int y0 = firstCentre(r.y), y1 = firstCentre(r.y + r.height);
    const int x0 = firstCentre(r.x), x1 = firstCentre(r.x + r.width);
    const std::uint32_t rgb = packRgb(c);
    const Clip& clip = clips_.back();
    for (int y = std::max(y0, clip.y0); y < std::min(y1, clip.y1); ++y) span(y, x0, x1, rgb, alpha);
}

// Smoothed edges read what is under them, from anywhere in the frame. Asking for a shape's rows a
// shape ahead lets those reads wait on memory together, and early: the whole box for a small
// shape, the two ends of each row for a larger one.
void PixelCanvas::prefetch(Rect r) const {
    // A band's rows stay in the cache while it is drawn: nothing to ask for ahead.
    if (recording_) return;
    const Clip& clip = clips_.back();
    const int x0 = std::max(floorInt(r.x), clip.x0), x1 = std::min(ceilInt(r.x + r.width), clip.x1);
    const int y0 = floorInt(r.y), y1 = ceilInt(r.y + r.height);
    if (x0 >= x1) return;
    constexpr int kLine = 16;  // pixels a cache line
    const bool whole = x1 - x0 <= 3 * kLine;
    for (int y = std::max(y0, clip.y0); y < std::min(y1, clip.y1); ++y) {
        const std::uint8_t* row = &data_[static_cast<std::size_t>(y) * width_ * 4];
        if (whole)
            for (int x = x0; x < x1; x += kLine) __builtin_prefetch(row + x * 4, 1);
        else
            __builtin_prefetch(row + x0 * 4, 1);
        __builtin_prefetch(row + (x1 - 1) * 4, 1);
    }
}

void PixelCanvas::blend(int x, int y, std::uint32_t rgb, int alpha) {
    mix(&data_[(static_cast<std::size_t>(y) * width_ + x) * 4], rgb, alpha);
}

namespace {

// Pixels of a smoothed edge, `count` from `p`: dl and dr are the first pixel centre's distances
// inside the left and right edges plus a half, growing by kl and falling by kr a pixel.
[[gnu::always_inline]] inline void edgeRun(std::uint8_t* p, int count, float dl, float dr, float kl, float kr, float alpha,
                                           std::uint32_t rgb) {
    for (int i = 0; i < count; ++i, p += 4, dl += kl, dr -= kr) {
        const float coverage = std::clamp(std::min(dl, dr), 0.0f, 1.0f);
        const int a = static_cast<int>(alpha * coverage + 0.5f);
        if (a >= 255) fillWords(p, 1, rgb | 0xff000000u);  // a covered pixel of a short row
        else mix(p, rgb, a);
    }
}

}  // namespace

// One row of a smoothed shape: inside from its left edge, crossing the row's middle at xl, to its
// right edge at xr. kl and kr are how fast the distance to each edge grows a pixel along the row
// (1 for an upright edge, toward 0 for a flat one), hl and hr half their inverses: how far from
// the crossing the edge still covers part of a pixel. A pixel takes the coverage its centre's
// distance gives, times `rowCover`, the part of the row's height the shape spans. Nothing is drawn
// outside minX .. maxX, the shape's extent over the row (a flat edge's reach goes no further).
void PixelCanvas::smoothRow(int y, Crossing l, Crossing r, float rowCover, float minX, float maxX, std::uint32_t rgb,
                            int alpha) {
    const Clip& clip = clips_.back();
    const int px0 = std::max({floorInt(l.x - l.h - 0.5f) + 1, floorInt(minX), clip.x0});
    const int px1 = std::min({ceilInt(r.x + r.h - 0.5f), ceilInt(maxX), clip.x1});
    if (px0 >= px1) return;
    const float rowAlpha = static_cast<float>(alpha) * std::min(rowCover, 1.0f);
    std::uint8_t* row = &data_[static_cast<std::size_t>(y) * width_ * 4];
    const float cx = static_cast<float>(px0) + 0.5f;
    const float dl = 0.5f + (cx - l.x) * l.k, dr = 0.5f + (r.x - cx) * r.k;
    // A short row, or one with no whole pixels, in one pass; a long one as two edges and a span.
    const int s0 = std::max(ceilInt(l.x + l.h - 0.5f), px0), s1 = std::min(floorInt(r.x - r.h - 0.5f) + 1, px1);
    if (rowCover < 1 || px1 - px0 <= 8 || s0 >= s1) {
        edgeRun(row + px0 * 4, px1 - px0, dl, dr, l.k, r.k, rowAlpha, rgb);
        return;
    }
    edgeRun(row + px0 * 4, s0 - px0, dl, dr, l.k, r.k, rowAlpha, rgb);
    span(y, s0, s1, rgb, alpha);
    const float skip = static_cast<float>(s1 - px0);
    edgeRun(row + s1 * 4, px1 - s1, dl + skip * l.k, dr - skip * r.k, l.k, r.k, rowAlpha, rgb);
}

void PixelCanvas::fillPolygon(const Vector2* pts, int count, Color c) {
    const int alpha = toByte(c.a);
    if (count < 3 || count > kMaxPolygonPoints || alpha <= 0) return;
    if (recording_) {
        const int first = static_cast<int>(recording_->points_.size());
        recording_->points_.insert(recording_->points_.end(), pts, pts + count);
        recording_->add({.kind = CanvasRecording::Kind::Polygon, .count = count, .first = first, .color = c});
        return;
    }
    int topIndex = 0, bottomIndex = 0;
    float minX = pts[0].x, maxX = pts[0].x, area = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = pts[i], b = pts[(i + 1) % count];
        if (a.y < pts[topIndex].y) topIndex = i;
        if (a.y > pts[bottomIndex].y) bottomIndex = i;
        minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
        area += a.x * b.y - b.x * a.y;
    }
    const float top = pts[topIndex].y, bottom = pts[bottomIndex].y;
    const Clip& clip = clips_.back();
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f || !(bottom > static_cast<float>(clip.y0)) ||
        !(top < static_cast<float>(clip.y1)) || !(maxX > static_cast<float>(clip.x0) - 1) || !(minX < static_cast<float>(clip.x1) + 1))
        return;
    // The two chains of edges from the top point down to the bottom one, one each way round. A
    // convex polygon's chains go down all the way, so each row's crossing is found by walking on.
    struct Chain {
        Vector2 from[kMaxPolygonPoints];
        float dxdy[kMaxPolygonPoints], y1[kMaxPolygonPoints];
        Crossing edge[kMaxPolygonPoints];
        int edges = 0, at = 0;
        void add(Vector2 a, Vector2 b) {
            if (!(b.y > a.y)) return;  // flat (or, from rounding, upward): no crossing to give
            const float s = (b.x - a.x) / (b.y - a.y), len = std::sqrt(1 + s * s);
            from[edges] = a, dxdy[edges] = s, y1[edges] = b.y, edge[edges] = {0, 1 / len, 0.5f * len};
            ++edges;
        }
        float xOn(int j, float y) const { return from[j].x + (y - from[j].y) * dxdy[j]; }
        Crossing crossing(float y) {
            while (at + 1 < edges && y1[at] < y) ++at;
            Crossing out = edge[at];
            out.x = xOn(at, y);
            return out;
        }
        // The chain's least and greatest x over the rows ya .. yb.
        void extent(float ya, float yb, float& lo, float& hi) {
            while (atTop + 1 < edges && y1[atTop] < ya) ++atTop;
            int j = atTop;
            lo = hi = xOn(j, ya);
            for (; j + 1 < edges && y1[j] < yb; ++j) lo = std::min(lo, from[j + 1].x), hi = std::max(hi, from[j + 1].x);
            lo = std::min(lo, xOn(j, yb)), hi = std::max(hi, xOn(j, yb));
        }
        int atTop = 0;
    } a, b;
    for (int i = topIndex; i != bottomIndex; i = (i + 1) % count) a.add(pts[i], pts[(i + 1) % count]);
    for (int i = topIndex; i != bottomIndex; i = (i + count - 1) % count) b.add(pts[i], pts[(i + count - 1) % count]);
    if (a.edges == 0 || b.edges == 0) return;
    const std::uint32_t rgb = packRgb(c);
    const int y0 = std::max(floorInt(top), clip.y0), y1 = std::min(ceilInt(bottom), clip.y1);
    for (int y = y0; y < y1; ++y) {
        // Crossings in the middle of the part of this row the polygon spans.
        const float ya = std::max(top, static_cast<float>(y)), yb = std::min(bottom, static_cast<float>(y + 1));
        const float ym = (ya + yb) / 2;
        const Crossing ca = a.crossing(ym), cb = b.crossing(ym);
        // Only a flat edge reaches past the row's own extent.
        float lo = -1e9f, hi = 1e9f;
        if (ca.h > 1 || cb.h > 1) {
            float loA, hiA, loB, hiB;
            a.extent(ya, yb, loA, hiA);
            b.extent(ya, yb, loB, hiB);
            lo = std::min(loA, loB), hi = std::max(hiA, hiB);
        }
        if (ca.x <= cb.x) smoothRow(y, ca, cb, yb - ya, lo, hi, rgb, alpha);
        else smoothRow(y, cb, ca, yb - ya, lo, hi, rgb, alpha);
    }
}

void PixelCanvas::fillEllipse(Vector2 centre, Vector2 radii, Color c) {
    if (recording_) return recording_->add({.kind = CanvasRecording::Kind::Ellipse, .color = c, .a = centre, .b = radii});
    const int alpha = toByte(c.a);
    if (alpha <= 0 || !(radii.x > 0) || !(radii.y > 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
    const std::uint32_t rgb = packRgb(c);
    const Clip& clip = clips_.back();
    const float top = centre.y - radii.y, bottom = centre.y + radii.y;
    const float squash = radii.x * radii.x / (radii.y * radii.y);
    auto halfAt = [&](float y) {
        const float t = (y - centre.y) / radii.y;
        return radii.x * std::sqrt(std::max(0.0f, 1 - t * t));
    };
    const int y0 = std::max(floorInt(top), clip.y0), y1 = std::min(ceilInt(bottom), clip.y1);
    if (y0 >= y1 || centre.x + radii.x < static_cast<float>(clip.x0) || centre.x - radii.x > static_cast<float>(clip.x1)) return;
    for (int y = y0; y < y1; ++y) {
        const float ya = std::max(top, static_cast<float>(y)), yb = std::min(bottom, static_cast<float>(y + 1));
        const float dy = (ya + yb) / 2 - centre.y;
        const float half = halfAt(ya + (yb - ya) / 2);
        // The edge's slope there (dx/dy) gives the distance per pixel across the row; a flat edge
        // spreads over at most 25 pixels.
        const float slope = std::min(half > 1e-3f ? squash * std::fabs(dy) / half : 50.0f, 50.0f);
        const float len = std::sqrt(1 + slope * slope);
        const float reach = ya <= centre.y && yb >= centre.y ? radii.x : std::max(halfAt(ya), halfAt(yb));
        smoothRow(y, {centre.x - half, 1 / len, 0.5f * len}, {centre.x + half, 1 / len, 0.5f * len}, yb - ya,
                  centre.x - reach, centre.x + reach, rgb, alpha);
    }
}

void PixelCanvas::fillPie(Vector2 centre, Vector2 size, bool round, float fraction, Vector2 xAxis, Color c) {
    if (recording_)
        return recording_->add(
            {.kind = CanvasRecording::Kind::Pie, .round = round, .color = c, .a = centre, .b = size, .c = xAxis, .f = fraction});
    const int alpha = toByte(c.a);
    fraction = std::min(fraction, 1.0f);
    if (alpha <= 0 || !(fraction > 0) || !(size.x > 0) || !(size.y > 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return;
    const Vector2 yAxis{-xAxis.y, xAxis.x};
    const float hw = size.x / 2, hh = size.y / 2, reach = std::sqrt(hw * hw + hh * hh) + 1;
    // The sweep's end ray, in the box's frame (x right, y down); its start is straight up.
    const float turn = fraction * 2 * std::numbers::pi_v<float>;
    Vector2 end{std::sin(turn) * hw, -std::cos(turn) * hh};
    end = end / std::max(end.length(), 1e-6f);
    const bool narrow = fraction <= 0.5f;  // the sweep is convex: inside both rays' sides
    const std::uint32_t rgb = packRgb(c);
    const Clip& clip = clips_.back();
    const int x0 = std::max(floorInt(centre.x - reach), clip.x0), x1 = std::min(ceilInt(centre.x + reach), clip.x1);
    const int y0 = std::max(floorInt(centre.y - reach), clip.y0), y1 = std::min(ceilInt(centre.y + reach), clip.y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vector2 d = Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - centre;
            const float u = Vector2::dot(d, xAxis), v = Vector2::dot(d, yAxis);
            // Distances inside the shape and inside the sweep (signed, in pixels).
            float inShape;
            if (round) {
                const float q = u * u / (hw * hw) + v * v / (hh * hh);
                const float grad = 2 * std::sqrt(u * u / (hw * hw * hw * hw) + v * v / (hh * hh * hh * hh));
                inShape = grad > 0 ? (1 - q) / grad : reach;
            } else {
                inShape = std::min(hw - std::fabs(u), hh - std::fabs(v));
            }
            const float afterStart = u, beforeEnd = end.y * u - end.x * v;
            const float inSweep = fraction >= 1 ? reach : narrow ? std::min(afterStart, beforeEnd) : std::max(afterStart, beforeEnd);
            const float coverage = std::clamp(0.5f + std::min(inShape, inSweep), 0.0f, 1.0f);
            if (coverage > 0) blend(x, y, rgb, static_cast<int>(static_cast<float>(alpha) * coverage + 0.5f));
        }
}

void PixelCanvas::line(Vector2 a, Vector2 b, float w0, float w1, Color c) {
    const Vector2 d = b - a;
    const float len = d.length();
    if (!(len > 0)) return;
    const Vector2 n{-d.y / len, d.x / len};
    const float h0 = std::max(w0, 1.0f) / 2, h1 = std::max(w1, 1.0f) / 2;
    const Vector2 quad[4] = {a + n * h0, b + n * h1, b - n * h1, a - n * h0};
    fillPolygon(quad, 4, c.withAlpha(c.a * std::clamp((w0 + w1) / 2, 0.0f, 1.0f)));
}

void PixelCanvas::drawMask(const AlphaMask& mask, int x, int y, Color c) {
    if (recording_)
        return recording_->addMask(CanvasRecording::Kind::Mask, mask, {static_cast<float>(x), static_cast<float>(y)}, {}, c);
    drawMaskAt({mask.coverage.data(), mask.width, mask.height}, x, y, c);
}

void PixelCanvas::drawMask(const AlphaMask& mask, Vector2 origin, Vector2 ax, Color c) {
    if (recording_) return recording_->addMask(CanvasRecording::Kind::TurnedMask, mask, origin, ax, c);
    drawMaskTurned({mask.coverage.data(), mask.width, mask.height}, origin, ax, c);
}

void PixelCanvas::drawMaskAt(MaskView mask, int x, int y, Color c) {
    const int alpha = toByte(c.a);
    if (alpha <= 0) return;
    const std::uint32_t rgb = packRgb(c);
    const Clip& clip = clips_.back();
    for (int row = std::max(0, clip.y0 - y); row < std::min(mask.height, clip.y1 - y); ++row) {
        const std::uint8_t* cov = &mask.coverage[static_cast<std::size_t>(row) * mask.width];
        for (int col = 0; col < mask.width; ++col)
            if (cov[col]) span(y + row, x + col, x + col + 1, rgb, cov[col] * alpha / 255);
    }
}

void PixelCanvas::drawMaskTurned(MaskView mask, Vector2 origin, Vector2 ax, Color c) {
    const int alpha = toByte(c.a);
    if (alpha <= 0 || mask.width <= 0 || mask.height <= 0) return;
    const Vector2 ay{-ax.y, ax.x};
    const float w = static_cast<float>(mask.width), h = static_cast<float>(mask.height);
    float x0 = origin.x, x1 = origin.x, y0 = origin.y, y1 = origin.y;
    for (Vector2 p : {origin + ax * w, origin + ay * h, origin + ax * w + ay * h}) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return;
    const Clip& clip = clips_.back();
    const std::uint32_t rgb = packRgb(c);
    auto at = [&](int col, int row) -> float {
        if (col < 0 || row < 0 || col >= mask.width || row >= mask.height) return 0;
        return mask.coverage[static_cast<std::size_t>(row) * mask.width + col];
    };
    for (int y = std::max(static_cast<int>(std::floor(y0)), clip.y0); y < std::min(static_cast<int>(std::ceil(y1)), clip.y1); ++y)
        for (int x = std::max(static_cast<int>(std::floor(x0)), clip.x0); x < std::min(static_cast<int>(std::ceil(x1)), clip.x1); ++x) {
            // The pixel's centre in the mask, measured from its first value's centre.
            const Vector2 p = Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - origin;
            const float u = Vector2::dot(p, ax) - 0.5f, v = Vector2::dot(p, ay) - 0.5f;
            if (u <= -1 || v <= -1 || u >= w || v >= h) continue;
            const int col = static_cast<int>(std::floor(u)), row = static_cast<int>(std::floor(v));
            const float fu = u - static_cast<float>(col), fv = v - static_cast<float>(row);
            const float cov = (at(col, row) * (1 - fu) + at(col + 1, row) * fu) * (1 - fv) +
                              (at(col, row + 1) * (1 - fu) + at(col + 1, row + 1) * fu) * fv;
            if (const int a = static_cast<int>(static_cast<float>(alpha) * cov / 255 + 0.5f); a > 0) blend(x, y, rgb, a);
        }
}

void CanvasRecording::clear() {
    commands_.clear();
    points_.clear();
    coverage_.clear();
    area_ = 0;
}

void CanvasRecording::add(Command c) {
    auto rows = [&](float top, float bottom, float width) {
        c.top = top, c.bottom = bottom;
        if (const float a = (bottom - top) * width; a > 0 && a < 1e12f) area_ += a;
    };
    switch (c.kind) {
        case Kind::Clear:
        case Kind::PushClip:
        case Kind::PopClip: break;
        case Kind::FillRect: rows(c.a.y, c.a.y + c.b.y, c.b.x); break;
        case Kind::Polygon: {
            const Vector2 first = points_[static_cast<std::size_t>(c.first)];
            float top = first.y, bottom = top, left = first.x, right = left;
            for (int i = 1; i < c.count; ++i) {
                const Vector2 p = points_[static_cast<std::size_t>(c.first + i)];
                top = std::min(top, p.y), bottom = std::max(bottom, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
            }
            rows(top, bottom, right - left);
            break;
        }
        case Kind::Ellipse: rows(c.a.y - c.b.y, c.a.y + c.b.y, 2 * c.b.x); break;
        case Kind::Pie: {
            const float reach = std::sqrt(c.b.x * c.b.x + c.b.y * c.b.y) / 2 + 1;
            rows(c.a.y - reach, c.a.y + reach, 2 * reach);
            break;
        }
        case Kind::Mask: rows(c.a.y, c.a.y + static_cast<float>(c.height), static_cast<float>(c.count)); break;
        case Kind::TurnedMask: {
            const float reach = std::sqrt(static_cast<float>(c.count) * static_cast<float>(c.count) +
                                          static_cast<float>(c.height) * static_cast<float>(c.height));
            rows(c.a.y - reach, c.a.y + reach, 2 * reach);
            break;
        }
    }
    commands_.push_back(c);
}

void CanvasRecording::addMask(Kind kind, const AlphaMask& mask, Vector2 a, Vector2 b, Color c) {
    const std::size_t n = static_cast<std::size_t>(std::max(0, mask.width)) * static_cast<std::size_t>(std::max(0, mask.height));
    if (n > mask.coverage.size()) return;
    add({.kind = kind, .count = mask.width, .first = static_cast<int>(coverage_.size()), .height = mask.height, .color = c, .a = a, .b = b});
    coverage_.insert(coverage_.end(), mask.coverage.begin(), mask.coverage.begin() + static_cast<std::ptrdiff_t>(n));
}

void CanvasRecording::playOnto(PixelCanvas& canvas) const {
    const float rowsTop = static_cast<float>(canvas.clips_.front().y0), rowsBottom = static_cast<float>(canvas.clips_.front().y1);
    for (const Command& c : commands_) {
        // Most of a frame's shapes lie wholly above or below a band (a NaN bound is drawn, as is).
        if (c.bottom + 2 < rowsTop || c.top - 2 > rowsBottom) continue;
        switch (c.kind) {
            case Kind::Clear: canvas.clear(c.color); break;
            case Kind::PushClip: canvas.pushClip({c.a.x, c.a.y, c.b.x, c.b.y}); break;
            case Kind::PopClip: canvas.popClip(); break;
            case Kind::FillRect: canvas.fillRect({c.a.x, c.a.y, c.b.x, c.b.y}, c.color); break;
            case Kind::Polygon: canvas.fillPolygon(&points_[static_cast<std::size_t>(c.first)], c.count, c.color); break;
            case Kind::Ellipse: canvas.fillEllipse(c.a, c.b, c.color); break;
            case Kind::Pie: canvas.fillPie(c.a, c.b, c.round, c.f, c.c, c.color); break;
            case Kind::Mask:
                canvas.drawMaskAt({coverage_.data() + c.first, c.count, c.height}, static_cast<int>(c.a.x), static_cast<int>(c.a.y), c.color);
                break;
            case Kind::TurnedMask: canvas.drawMaskTurned({coverage_.data() + c.first, c.count, c.height}, c.a, c.b, c.color); break;
        }
    }
}

}  // namespace engine
