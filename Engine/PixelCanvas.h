#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Rect.h"
#include "Engine/Vector.h"

namespace engine {

// An 8-bit coverage mask (a rendered line of text): `width` × `height` values, row by row.
struct AlphaMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

// The software renderer's target: RGBA pixels with 8 bits a channel, row by row from the top
// left, in that byte order. Shapes take pixel coordinates (x right, y down) and are blended over
// what is there by their colour's alpha, only inside the current clip rectangle. Rectangles fill
// the pixels whose centres lie inside them, so upright UI stays crisp; polygons, ellipses and
// lines have smoothed edges: a pixel the edge crosses takes the part of it the shape covers
// (estimated from the distance of its centre to the edge).
class CanvasRecording;

class PixelCanvas {
public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height) { resize(width, height); }
    PixelCanvas(const PixelCanvas& other) { *this = other; }
    PixelCanvas& operator=(const PixelCanvas& other);

    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // The canvas's own pixels (none for a view of another canvas's rows).
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    Color32 pixel(int x, int y) const;

    // Makes this canvas a view of rows y0 .. y1 (half-open) of `frame`: it draws into the frame's
    // pixels, only in those rows, and clears only them. Views of rows apart may draw at once on
    // several threads. Valid until the frame is resized or goes.
    void viewRows(PixelCanvas& frame, int y0, int y1);
    // While set, the drawing calls below are appended to `recording` in place of drawing (and
    // prefetch does nothing).
    void recordInto(CanvasRecording* recording) { recording_ = recording; }

    void clear(Color c);

    // Narrows the clip to its intersection with `r` (pixels: x, y the top-left corner) until the
    // matching pop.
    void pushClip(Rect r);
    void popClip();

    void fillRect(Rect r, Color c);
    static constexpr int kMaxPolygonPoints = 8;
    // A convex polygon of 3 .. kMaxPolygonPoints points, in either winding.
    void fillPolygon(const Vector2* points, int count, Color c);
    void fillEllipse(Vector2 centre, Vector2 radii, Color c);
    // A pie: the part of a box (of the ellipse in it when `round`) swept clockwise from straight
    // up about its centre, `fraction` of the way round (on the ellipse's own angles, as a stretched
    // image's fill goes). The box is `size` pixels about `centre`, its x axis along the unit vector
    // `xAxis`.
    void fillPie(Vector2 centre, Vector2 size, bool round, float fraction, Vector2 xAxis, Color c);
    // A straight stroke, its width going from w0 at a to w1 at b; a stroke thinner than a pixel is
    // drawn one pixel wide and as much fainter.
    void line(Vector2 a, Vector2 b, float w0, float w1, Color c);
    // Asks the memory for the pixels in `r` ahead of drawing there (smoothed edges read them).
    void prefetch(Rect r) const;
    // The mask's coverage times the colour, its top-left corner at (x, y).
    void drawMask(const AlphaMask& mask, int x, int y, Color c);
    // The same, turned: the mask's top-left corner at `origin`, its rows running along the unit
    // vector `xAxis` and its columns along xAxis turned a quarter clockwise (sampled bilinearly).
    void drawMask(const AlphaMask& mask, Vector2 origin, Vector2 xAxis, Color c);

private:
    friend class CanvasRecording;
    struct Clip {
        int x0, y0, x1, y1;  // half-open
    };
    void span(int y, int x0, int x1, std::uint32_t rgba, int alpha);
    void blend(int x, int y, std::uint32_t rgb, int alpha);
    // Where a smoothed shape's edge crosses a row: at x, its distance growing by k a pixel along
    // the row, reaching part of a pixel up to h from x.
    struct Crossing {
        float x, k, h;
    };
    struct MaskView {
        const std::uint8_t* coverage;
        int width, height;
    };
    void drawMaskAt(MaskView mask, int x, int y, Color c);
    void drawMaskTurned(MaskView mask, Vector2 origin, Vector2 xAxis, Color c);
    void smoothRow(int y, Crossing left, Crossing right, float rowCover, float minX, float maxX, std::uint32_t rgb, int alpha);

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint8_t* data_ = nullptr;  // pixels_, or the rows of the frame this canvas views
    std::vector<Clip> clips_;
    CanvasRecording* recording_ = nullptr;
};

// Drawing calls kept in order (masks copied, so they outlive their source) to be played back
// later, once onto each band of a frame. Reused from frame to frame without allocating once it has
// grown to a frame's size.
class CanvasRecording {
public:
    void clear();
    void playOnto(PixelCanvas& canvas) const;
    // About how many pixels the recorded shapes cover, together (a clear not counted).
    float area() const { return area_; }

private:
    friend class PixelCanvas;
    enum class Kind : std::uint8_t { Clear, PushClip, PopClip, FillRect, Polygon, Ellipse, Pie, Mask, TurnedMask };
    struct Command {
        Kind kind;
        bool round = false;
        int count = 0;    // polygon points; a mask's width
        int first = 0;    // polygon's first point; a mask's first coverage value
        int height = 0;   // a mask's height
        Color color{};
        Vector2 a{}, b{}, c{};  // place and size of the shape (by kind)
        float f = 0;
        float top = -1e30f, bottom = 1e30f;  // the rows the command may touch, give or take one
    };
    void add(Command c);
    void addMask(Kind kind, const AlphaMask& mask, Vector2 a, Vector2 b, Color c);
    std::vector<Command> commands_;
    std::vector<Vector2> points_;
    std::vector<std::uint8_t> coverage_;
    float area_ = 0;
};

}  // namespace engine
