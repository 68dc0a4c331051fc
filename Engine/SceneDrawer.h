#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Looks.h"
#include "Engine/PixelCanvas.h"
#include "Engine/Rect.h"
#include "Engine/Vector.h"

namespace engine {

class Camera;
class JobThreads;
class Image;
class Renderer;
class SceneObject;
class Slider;
class Text;
class Toggle;
class TextRasterizer;

// Draws the scene graph into a pixel canvas, in the engine's draw order:
//   1. the main camera's background colour (black without a camera);
//   2. the enabled world renderers (sprites, meshes, lines, particle effects, skeletal models) in
//      the draw list's order (RenderList), through the main camera; without one, through a camera
//      at the origin with kPixelsPerUnit screen units a world unit;
//   3. the canvases, bottom of the stack first (Canvas); within one, an object before its
//      children and children in sibling order; a mask or scroll view clips what lies below it
//      (a turned one to the upright box around it);
//   4. the immediate-mode interface of the last ImmediateGui drawing, its GUI space stretched
//      over the canvas: button plates, then text, each clipped to its scroll views.
// A UI object's rectangles, shapes and text turn with it about its pivot (uiWorldAngle).
// Nothing has art: a sprite, mesh or object name is drawn as its look (Looks), a UI image without
// a sprite as a plain rectangle in its colour.
// A label's glyphs follow its own scale only; its parents' scales size its rectangle.
//
// Screen space (Canvas) maps onto the canvas uniformly: the screen's width fills the canvas's
// width, the origin sits at its centre and y goes up.
//
// A large frame is drawn in bands of rows on several threads: the scene is walked once, its
// drawing calls recorded, and each band plays them all back clipped to its rows, so every pixel
// sees the same calls in the same order as when drawn in one piece.
class SceneDrawer {
public:
    static constexpr float kPixelsPerUnit = 100;  // screen units per world unit without a camera
    static constexpr int kMaxThreads = 8;
    static constexpr int kMinBandRows = 32;

    // `threads` draw a frame (0: one a processor, up to kMaxThreads; 1: the caller alone).
    explicit SceneDrawer(PixelCanvas& target, TextRasterizer* text = nullptr, int threads = 0);
    ~SceneDrawer();
    void draw();

    // Screen space to canvas pixels and back.
    float scale() const;
    Vector2 toPixels(Vector2 screen) const;
    Vector2 toScreen(Vector2 pixel) const;
    Rect toPixels(Rect screen) const;

private:
    void drawScene();
    int bandCount() const;
    void drawWorld();
    void drawRenderer(const Renderer& r, const Camera* camera);
    // Asks for the pixels the renderer will draw on, one renderer ahead of drawing it.
    void prefetchFor(const Renderer& r, const Camera* camera);
    Vector2 worldToPixels(Vector3 world, const Camera* camera) const;
    float worldUnitPixels(const Camera* camera) const;
    void drawCanvasTree(SceneObject& o, bool isCanvasRoot);
    void drawImmediateGui();
    void drawImage(const Image& image);
    void drawText(const Text& text);
    void drawSlider(const Slider& slider);
    // A toggle that is on shows a tick over its rectangle (look "ToggleMark"); one that is off, nothing.
    void drawToggle(const Toggle& toggle);
    // `r` (pixels, before the turn) turned by the current object's turn.
    void fillTurnedRect(Rect r, Color c);
    // A look's shape around `centre` (pixels), `size` pixels, turned by `angle` degrees.
    void drawShape(const Look& look, Vector2 centre, Vector2 size, float angle, Color tint);
    void drawLines(const std::string& text, Rect box, float pixelSize, int alignment, Color color, float minScale);

    // How the UI object being drawn turns its pixels: by `angle` degrees (counter-clockwise on
    // screen) about its pivot.
    struct Turn {
        Vector2 pivot;
        float angle = 0;
        Vector2 apply(Vector2 p) const;
    };

    PixelCanvas& canvas_;
    Turn turn_;
    TextRasterizer* text_;
    int threadCount_;
    std::unique_ptr<JobThreads> threads_;  // started at the first banded frame
    CanvasRecording recording_;
    bool banded_ = false;  // recording this frame for bands
    std::vector<PixelCanvas> bands_;
};

}  // namespace engine
