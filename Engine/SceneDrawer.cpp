/*
 * Paints a frame into a pixel canvas: the camera's background, then the world's renderers, then
 * the UI canvases, then the immediate GUI, so later parts cover earlier ones. draw() either paints
 * directly or records the canvas calls once and plays them back onto horizontal bands, on several
 * threads when the frame is heavy enough. Positions pass from world units to screen units (origin
 * in the middle, y up) and then to canvas pixels (origin top left, y down). The UI and text
 * helpers share turn_, the rotation of the object being drawn, so whoever calls them must set or
 * reset it first.
 */
#include "Engine/SceneDrawer.h"

#include "Engine/ImmediateGui.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Canvas.h"
#include "Engine/JobThreads.h"
#include "Engine/Image.h"
#include "Engine/LineRenderer.h"
#include "Engine/MeshRenderer.h"
#include "Engine/ParticleEffect.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Slider.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Sprites.h"
#include "Engine/Text.h"
#include "Engine/TextRasterizer.h"
#include "Engine/Toggle.h"
#include "Engine/UiHitTest.h"

namespace engine {

namespace {

// Tints by multiplying channel by channel, alpha included: white leaves a colour as it is, and two
// alphas of 0.5 give 0.25.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Pixels have y down, so a counter-clockwise turn in the world is clockwise here.
Vector2 rotate(Vector2 v, float degrees) { return turned(v, -degrees); }

// A renderer without a resource name of its own looks like its material, else its object, else
// the object's parent (a model under its enemy).
const Look& lookOf(const Renderer& r) {
    // Reads the owner without a check, so callers must have ruled out a renderer with no owner, as
    // drawRenderer and prefetchFor do.
    if (!r.material.name.empty()) return Looks::of(r.material.name);
    const SceneObject* o = r.owner();
    const Look* look = &Looks::of(o->name());
    // The addresses are compared, not the contents: getting the shared fallback object means the
    // name has no look of its own. The search goes one parent up and no further.
    if (look == &Looks::fallback() && o->parent()) look = &Looks::of(o->parent()->name());
    return *look;
}

}  // namespace

// Canvas pixels per screen unit, taken from the widths and used for both axes, so shapes keep
// their proportions. A 960 pixel canvas for a 1920 wide screen gives 0.5; a screen with no width
// yet gives 1 instead of a division by zero.
float SceneDrawer::scale() const {
    return Screen::width() > 0 ? static_cast<float>(canvas_.width()) / static_cast<float>(Screen::width()) : 1.0f;
}

// On an 800 x 600 canvas at scale 1, (0, 0) lands on (400, 300) and (100, 50) on (500, 250): up on
// the screen is a smaller pixel y.
Vector2 SceneDrawer::toPixels(Vector2 p) const {
    const float s = scale();
    return {canvas_.width() / 2.0f + p.x * s, canvas_.height() / 2.0f - p.y * s};
}

// The inverse of toPixels for a point: with the same 800 x 600 canvas, pixel (500, 250) comes back
// as (100, 50). A change to one needs the same change in the other.
Vector2 SceneDrawer::toScreen(Vector2 px) const {
    const float s = scale();
    return {(px.x - canvas_.width() / 2.0f) / s, (canvas_.height() / 2.0f - px.y) / s};
}

// A screen rectangle starts at its bottom edge and a pixel rectangle at its top, so the corner
// converted is the one at yMax. On an 800 x 600 canvas at scale 1, {0, 0, 100, 50} becomes {400,
// 250, 100, 50}, its bottom on row 300.
Rect SceneDrawer::toPixels(Rect r) const {
    const Vector2 topLeft = toPixels(Vector2{r.x, r.yMax()});
    const float s = scale();
    return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

// Turns a pixel position about the pivot. A zero angle returns the point untouched, which keeps
// upright UI free of rounding from the trigonometry.
Vector2 SceneDrawer::Turn::apply(Vector2 p) const { return angle == 0 ? p : pivot + rotate(p - pivot, angle); }

// A positive thread count is taken as given; zero or less asks the hardware.
// hardware_concurrency() may answer 0 when it can't tell, and the clamp turns that into 1. A null
// rasterizer is allowed: the text paths test for it and draw no text.
SceneDrawer::SceneDrawer(PixelCanvas& target, TextRasterizer* text, int threads)
    : canvas_(target), text_(text),
      threadCount_(threads > 0 ? threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads)) {}

// Defined here, where JobThreads is a complete type, because destroying the owned thread pool
// needs its full definition.
SceneDrawer::~SceneDrawer() = default;

// One band means draw() paints directly without recording. A canvas shorter than kMinBandRows
// divides to 0 and is clamped to 1; with 4 threads there are at most 12 bands however tall the
// canvas is.
int SceneDrawer::bandCount() const {
    if (threadCount_ <= 1) return 1;
    // A few bands a thread even out a frame whose busy rows bunch together.
    return std::clamp(canvas_.height() / kMinBandRows, 1, threadCount_ * 3);
}

void SceneDrawer::draw() {
    const int bands = bandCount();
    if (bands <= 1) {
        drawScene();
        return;
    }
    // The scene is walked once, on this thread, with the canvas calls going into the recording.
    // The worker jobs then need nothing from scene objects, components or the text layout.
    recording_.clear();
    canvas_.recordInto(&recording_);
    banded_ = true;
    drawScene();
    banded_ = false;
    // Recording must be switched off before the playback below, and on both ways out of this
    // function, or the next direct drawing would go into the list too.
    canvas_.recordInto(nullptr);
    const int h = canvas_.height();
    // There are at least two bands here, so front() below is valid.
    bands_.resize(static_cast<std::size_t>(bands));
    // A light frame (a loading screen) costs less to draw here than to wake the threads for.
    if (recording_.area() < static_cast<float>(canvas_.width()) * static_cast<float>(h)) {
        // A single view of all the rows, played on the calling thread. The threshold is one canvas
        // of pixels: 480000 for 800 x 600.
        bands_.front().viewRows(canvas_, 0, h);
        recording_.playOnto(bands_.front());
        return;
    }
    // The pool is made by the first frame heavy enough to need it and kept for later ones.
    if (!threads_) threads_ = std::make_unique<JobThreads>(threadCount_);
    // Neighbouring bands compute their shared edge with the same formula, so the rows are covered
    // without gap or overlap even when the division leaves a remainder: 100 rows in 3 bands give
    // 0-33, 33-66 and 66-100.
    for (int i = 0; i < bands; ++i) bands_[static_cast<std::size_t>(i)].viewRows(canvas_, h * i / bands, h * (i + 1) / bands);
    // The job is a plain function without captures, so the drawer travels as the self pointer.
    // Jobs share the recording for reading and write to the view of their own band index, which is
    // why they need no lock between them.
    threads_->run(
        bands,
        [](void* self, int band, int) {
            auto& d = *static_cast<SceneDrawer*>(self);
            d.recording_.playOnto(d.bands_[static_cast<std::size_t>(band)]);
        },
        this);
}

void SceneDrawer::drawScene() {
    const Camera* camera = Camera::main();
    // The background's alpha is forced to 1, so the frame starts opaque whatever the camera's
    // colour says; without a camera it starts black.
    canvas_.clear(camera ? camera->backgroundColor.withAlpha(1) : Color::black());
    drawWorld();
    // The canvases listed here are passed as roots; drawCanvasTree skips a canvas it meets further
    // down, so one nested in another isn't painted twice.
    for (Canvas* c : UiHitTest::canvasesInDrawOrder()) drawCanvasTree(*c->owner(), true);
    drawImmediateGui();
}

void SceneDrawer::drawImmediateGui() {
    const auto& commands = ImmediateGui::commands();
    if (commands.empty() || ImmediateGui::screenWidth() <= 0 || ImmediateGui::screenHeight() <= 0) return;
    // The canvas walk leaves the turn of its last object behind, and drawLines would tilt these
    // labels by it.
    turn_ = {};
    // Unlike the scene, this layer stretches each axis on its own and already has y down, so
    // nothing is flipped. A GUI of 800 x 600 on a 1600 x 900 canvas has factors 2 and 1.5: {10,
    // 10, 100, 20} becomes {20, 15, 200, 30}.
    const float sx = static_cast<float>(canvas_.width()) / static_cast<float>(ImmediateGui::screenWidth());
    const float sy = static_cast<float>(canvas_.height()) / static_cast<float>(ImmediateGui::screenHeight());
    auto scaled = [&](Rect r) { return Rect{r.x * sx, r.y * sy, r.width * sx, r.height * sy}; };
    for (const ImmediateGui::Command& c : commands) {
        // The clip covers this one command, background and text alike, and is popped at the end of
        // the pass so that it can't narrow the next.
        canvas_.pushClip(scaled(c.clip));
        const Rect box = scaled(c.rect);
        if (c.style.background) canvas_.fillRect(box, Color{0.22f, 0.24f, 0.3f, 0.92f});
        // Top-left for labels, the middle for centred text (drawLines' alignment 0 and 4).
        if (text_ && !c.text.empty())
            drawLines(c.text, box, static_cast<float>(c.style.fontSize) * sy, c.style.centered ? 4 : 0, c.style.color, 1);
        canvas_.popClip();
    }
}

// Pixels per world unit, for sizes and line widths. Its camera and no-camera cases must match
// those of worldToPixels, or objects would be sized on one scale and placed on another.
float SceneDrawer::worldUnitPixels(const Camera* camera) const {
    const float screenUnits = camera ? camera->pixelsPerUnit() : kPixelsPerUnit;
    return screenUnits * scale();
}

Vector2 SceneDrawer::worldToPixels(Vector3 world, const Camera* camera) const {
    if (camera) return toPixels(camera->worldToScreenPoint(world));
    return toPixels(Vector2{world.x, world.y} * kPixelsPerUnit);
}

void SceneDrawer::drawWorld() {
    // World shapes carry their own angle as an argument, so the turn left by the previous frame's
    // UI is cleared.
    turn_ = {};
    const Camera* camera = Camera::main();
    const bool clipped = camera && camera->worldClip;
    if (clipped) {
        const Rect w = *camera->worldClip;
        const Vector2 a = worldToPixels({w.x, w.y, 0}, camera), b = worldToPixels({w.xMax(), w.yMax(), 0}, camera);
        // The y flip puts the world rectangle's top corner at the smaller pixel y, so the corners
        // are sorted before a clip is made: corners at y 300 and 250 give a top of 250 and a
        // height of 50.
        canvas_.pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    const auto& order = RenderList::drawOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Looks one renderer ahead while the current one is drawn. It is skipped while recording,
        // since no pixels are written during that walk.
        if (!banded_ && i + 1 < order.size()) prefetchFor(*order[i + 1].renderer, camera);
        drawRenderer(*order[i].renderer, camera);
    }
    if (clipped) canvas_.popClip();
}

// Announces the canvas area the next renderer will probably touch. It covers sprites and
// skeletons; other renderers return without a hint. The size is an estimate, as drawRenderer may
// use a sprite's native size instead of its look's.
void SceneDrawer::prefetchFor(const Renderer& r, const Camera* camera) {
    const SceneObject* o = r.owner();
    if (!o) return;
    Vector2 size;
    if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
        if (s->sprite.empty()) return;
        size = s->drawMode == SpriteDrawMode::Sliced ? s->size : Looks::of(s->sprite).size;
    } else if (dynamic_cast<const SkeletonAnimation*>(&r)) {
        size = lookOf(r).size;
    } else {
        return;
    }
    const Vector3 scale = o->lossyScale();
    const float unit = worldUnitPixels(camera);
    // A square with the longer side as its edge, centred on the object, stands in for the exact
    // outline, so the rotation needn't be worked out. A 2 x 1 sprite at 50 pixels per unit gives
    // 100 x 100.
    const float extent = std::max(size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)) * unit;
    const Vector2 c = worldToPixels(o->position(), camera);
    canvas_.prefetch({c.x - extent / 2, c.y - extent / 2, extent, extent});
}

// Tries the renderer types in turn and draws the first that matches; a type not listed here draws
// nothing.
void SceneDrawer::drawRenderer(const Renderer& r, const Camera* camera) {
    const SceneObject* o = r.owner();
    if (!o) return;
    const float unit = worldUnitPixels(camera);
    const Vector3 scale3 = o->lossyScale();
    // A negative scale, used for mirroring, counts by its size: drawShape drops sizes that aren't
    // positive, so a mirrored object would vanish without this.
    const Vector2 scale{std::fabs(scale3.x), std::fabs(scale3.y)};
    const Vector2 centre = worldToPixels(o->position(), camera);
    const float angle = o->rotation().zAngle();

    if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
        if (s->sprite.empty()) return;
        const Look& look = Looks::of(s->sprite);
        Vector2 size = look.size;
        // A sliced sprite uses the size set on the renderer; otherwise the native size comes
        // first, divided by kPixelsPerUnit to reach world units, and the look's size is the last
        // resort.
        if (s->drawMode == SpriteDrawMode::Sliced) size = s->size;
        else if (auto native = Sprites::nativeSize(s->sprite)) size = *native / kPixelsPerUnit;
        Vector2 px{size.x * scale.x * unit, size.y * scale.y * unit};
        drawShape(look, centre, px, angle, s->color);
        return;
    }
    if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) {
        if (m->mesh.empty()) return;
        const Look& look = Looks::of(m->mesh);
        drawShape(look, centre, {look.size.x * scale.x * unit, look.size.y * scale.y * unit}, angle, Color::white());
        return;
    }
    if (auto* line = dynamic_cast<const LineRenderer*>(&r)) {
        // A line with a material takes its look's colour, tinted by its own.
        const Color color = line->material.name.empty() ? line->color : times(Looks::of(line->material.name).color, line->color);
        const std::size_t n = line->points.size();
        // The bound is written as i + 1 < n so that an empty list can't wrap below zero. With 0 or
        // 1 points the body never runs, which also keeps the division by n - 1 from meeting zero.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // Widths are sampled by point index, not by distance: three points give fractions 0 to
            // 0.5, then 0.5 to 1, however long the pieces are.
            const float f0 = static_cast<float>(i) / static_cast<float>(n - 1);
            const float f1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
            const Vector2 a = worldToPixels(line->worldPoint(i), camera);
            canvas_.line(a, worldToPixels(line->worldPoint(i + 1), camera), line->widthAt(f0) * unit, line->widthAt(f1) * unit,
                         color);
            // A round joint: no notch where the line bends and no seam where two smoothed pieces meet.
            if (const float w = line->widthAt(f0) * unit; i > 0 && w > 2) canvas_.fillEllipse(a, {w / 2, w / 2}, color);
        }
        return;
    }
    if (auto* fx = dynamic_cast<const ParticleEffect*>(&r)) {
        if (!fx->hasOutput()) return;
        const Look& look = lookOf(r);
        // An effect without a positive duration is drawn in its final state, t = 1.
        const float t = fx->duration > 0 ? std::clamp(fx->time() / fx->duration, 0.0f, 1.0f) : 1.0f;
        // A burst: sparks flying out from the centre and fading as the cycle ends.
        const float reach = 0.5f * look.size.x * scale.x * unit * (0.3f + 0.7f * t);
        // For a look 100 pixels wide the sparks have a radius of 12 and travel from 15 pixels out
        // at t = 0 to 50 at t = 1; the floor of 2 keeps those of small effects visible.
        const float spark = std::max(2.0f, 0.12f * look.size.x * scale.x * unit);
        // Opacity falls to a fifth of the look's own by the end of the cycle, not to zero.
        const Color c = look.color.withAlpha(look.color.a * (1 - 0.8f * t));
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
            canvas_.fillEllipse(centre + Vector2{std::cos(a), std::sin(a)} * reach, {spark, spark}, c);
        }
        return;
    }
    if (auto* skeleton = dynamic_cast<const SkeletonAnimation*>(&r)) {
        const Look& look = lookOf(r);
        const Vector2 size{look.size.x * scale.x * unit, look.size.y * scale.y * unit};
        float phase = 0;
        // With no animation on track 0, or one without length, the phase stays 0 and the figure
        // stands still.
        if (TrackAnimationRef play = skeleton->current(0); play && play->duration() > 0)
            phase = play->animationTime() / play->duration();
        const float swing = std::sin(phase * 2 * std::numbers::pi_v<float>);
        // The stand-in's pose: legs swinging and the body bobbing with the animation's time.
        const Vector2 hip = centre + Vector2{0, size.y * 0.25f};
        const Color limb = look.outline.value_or(Color{0.15f, 0.15f, 0.2f, 1});
        const float legWidth = std::max(2.0f, size.x * 0.12f);
        // At full swing (phase 0.25) a figure 100 pixels wide has its feet 35 pixels either side
        // of the hip, and at phase 0.75 only 5. The legs are drawn first so that the body covers
        // where they meet.
        for (float side : {-1.0f, 1.0f})
            canvas_.line(hip, hip + Vector2{side * size.x * 0.2f + swing * side * size.x * 0.15f, size.y * 0.3f}, legWidth,
                         legWidth, limb);
        const Vector2 body = centre - Vector2{0, std::fabs(swing) * size.y * 0.05f};
        drawShape(look, body, {size.x * 0.8f, size.y * 0.7f}, angle, Color::white());
        canvas_.fillEllipse(body - Vector2{0, size.y * 0.45f}, {size.x * 0.22f, size.x * 0.22f}, look.color);
    }
}

void SceneDrawer::drawShape(const Look& look, Vector2 c, Vector2 size, float angle, Color tint) {
    // Written as a negated comparison so that a NaN size is rejected along with shapes of half a
    // pixel or less.
    if (!(size.x > 0.5f) || !(size.y > 0.5f)) return;
    const Color fill = times(look.color, tint);
    // Paints the shape at a given half size about the same centre, so it can be called once for
    // the outline and again, smaller, for the fill.
    auto shape = [&](Vector2 half, Color color) {
        // Six corners, for the hexagon, is the largest case; a shape with more needs a bigger
        // array.
        Vector2 pts[6];
        int n = 0;
        switch (look.shape) {
            case LookShape::Circle:
                canvas_.fillEllipse(c, half, color);
                return;
            case LookShape::Rect:
                // A practically upright rectangle takes the direct fill instead of the polygon
                // path.
                if (std::fabs(angle) < 0.01f) {
                    canvas_.fillRect({c.x - half.x, c.y - half.y, half.x * 2, half.y * 2}, color);
                    return;
                }
                pts[0] = {-half.x, -half.y}, pts[1] = {half.x, -half.y}, pts[2] = {half.x, half.y}, pts[3] = {-half.x, half.y};
                n = 4;
                break;
            case LookShape::Diamond:
                pts[0] = {0, -half.y}, pts[1] = {half.x, 0}, pts[2] = {0, half.y}, pts[3] = {-half.x, 0};
                n = 4;
                break;
            case LookShape::Triangle:  // points the way the object faces (up, before turning)
                pts[0] = {0, -half.y}, pts[1] = {half.x, half.y}, pts[2] = {-half.x, half.y};
                n = 3;
                break;
            case LookShape::Hexagon:
                for (int i = 0; i < 6; ++i) {
                    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 3;
                    pts[i] = {std::cos(a) * half.x, std::sin(a) * half.y};
                }
                n = 6;
                break;
        }
        // Corners are laid out around the origin, so they turn about the shape's own centre before
        // being moved to it; the other order would swing the shape around the canvas corner.
        for (int i = 0; i < n; ++i) pts[i] = c + rotate(pts[i], angle);
        canvas_.fillPolygon(pts, n, color);
    };
    const Vector2 half = size / 2;
    if (look.outline) {
        // The border is 6% of the shorter side, held between 1 and 4 pixels: 10 pixels gives 1, 30
        // gives 1.8 and 100 gives 4.
        const float border = std::clamp(std::min(size.x, size.y) * 0.06f, 1.0f, 4.0f);
        // The outline is a full-size shape with the fill painted over its middle, so the order
        // matters. It takes the tint's alpha but not its colour, and so fades with the object
        // while keeping its own hue.
        shape(half, times(*look.outline, Color{1, 1, 1, tint.a}));
        shape({half.x - border, half.y - border}, fill);
    } else {
        shape(half, fill);
    }
}

// Draws an object, then its children in order, so children cover their parent and later siblings
// cover earlier ones. An inactive object ends the walk for its whole subtree.
void SceneDrawer::drawCanvasTree(SceneObject& o, bool isCanvasRoot) {
    if (!o.activeInHierarchy()) return;
    if (!isCanvasRoot && o.getComponent<Canvas>()) return;  // a nested canvas draws in its own turn
    // Set afresh for this object and not restored after the children, which overwrite it. Anything
    // of this object that relies on the turn must therefore be drawn before the child loop.
    turn_ = {toPixels(Vector2{o.position().x, o.position().y}), uiWorldAngle(o)};
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component* c = o.componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c)) drawImage(*image);
        else if (auto* text = dynamic_cast<Text*>(c)) drawText(*text);
        else if (auto* slider = dynamic_cast<Slider*>(c)) drawSlider(*slider);
        else if (auto* toggle = dynamic_cast<Toggle*>(c)) drawToggle(*toggle);
    }
    // The clip starts after the object's own components, so it limits the children and not the
    // object's own graphics.
    const bool clip = UiHitTest::clips(o);
    if (clip) canvas_.pushClip(toPixels(uiWorldBounds(o)));
    for (std::size_t i = 0; i < o.childCount(); ++i) drawCanvasTree(*o.child(i), false);
    if (clip) canvas_.popClip();
}

void SceneDrawer::drawImage(const Image& image) {
    const SceneObject& o = *image.owner();
    Rect r = toPixels(uiWorldRect(o));
    const Color color = image.displayColor();
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    const float fill = image.fillAmount();
    switch (image.fillMethod) {
        case FillMethod::None: break;
        // Shrinking the width alone keeps the left edge in place, so the bar grows from left to
        // right.
        case FillMethod::Horizontal: r.width *= fill; break;
        // Filled from the bottom: pixel y points down, so the top edge has to move as well. At
        // 0.25 of a 100 pixel height, y moves down by 75 and the height becomes 25.
        case FillMethod::Vertical:
            r.y += r.height * (1 - fill);
            r.height *= fill;
            break;
        default: {
            // Radial fills: a pie from the top, clockwise; of the rectangle, or of the ellipse in
            // it for a round look.
            const Look& look = image.sprite.empty() ? Looks::fallback() : Looks::of(image.sprite);
            const bool round = !image.sprite.empty() && look.shape == LookShape::Circle;
            canvas_.fillPie(turn_.apply(r.center()), r.size(), round, fill, rotate({1, 0}, turn_.angle),
                            image.sprite.empty() ? color : times(look.color, color));
            return;
        }
    }
    if (image.sprite.empty()) {
        fillTurnedRect(r, color);
        return;
    }
    const Look& look = Looks::of(image.sprite);
    // Moving the centre about the pivot and turning the shape by the same angle together turn the
    // rectangle as a whole, even after a partial fill has shifted its centre.
    drawShape(look, turn_.apply(r.center()), r.size(), turn_.angle, color);
}

void SceneDrawer::drawSlider(const Slider& slider) {
    const SceneObject& o = *slider.owner();
    const Rect r = toPixels(uiWorldRect(o));
    if (r.width <= 0 || r.height <= 0) return;
    const float alpha = CanvasGroup::effectiveAlpha(o);
    const Look& track = Looks::of("Slider");
    const Look& fill = Looks::of("SliderFill");
    fillTurnedRect(r, track.color.withAlpha(track.color.a * alpha));
    // Painted over the track from the same left edge: a value of 0.25 on a 200 pixel track covers
    // 50 pixels.
    fillTurnedRect({r.x, r.y, r.width * slider.normalizedValue(), r.height}, fill.color.withAlpha(fill.color.a * alpha));
}

void SceneDrawer::drawToggle(const Toggle& toggle) {
    if (!toggle.isOn()) return;
    const SceneObject& o = *toggle.owner();
    const Rect r = toPixels(uiWorldRect(o));
    const float side = std::min(r.width, r.height);
    if (!(side > 2)) return;
    const Look& look = Looks::of("ToggleMark");
    const Color color = look.color.withAlpha(look.color.a * CanvasGroup::effectiveAlpha(o));
    // A tick in the square at the rectangle's centre.
    auto at = [&](float u, float v) {
        // u and v run from 0 to 1 across the square, from its top left. With a side of 100, (0.2,
        // 0.55) is 30 pixels left of the centre and 5 below it, before the turn.
        return turn_.apply(r.center() + Vector2{(u - 0.5f) * side, (v - 0.5f) * side});
    };
    const Vector2 start = at(0.2f, 0.55f), corner = at(0.42f, 0.76f), end = at(0.8f, 0.28f);
    const float width = side * 0.13f;
    canvas_.line(start, corner, width, width, color);
    canvas_.line(corner, end, width, width, color);
    // A disc as wide as the strokes fills the notch where they meet.
    canvas_.fillEllipse(corner, {width / 2, width / 2}, color);
}

void SceneDrawer::fillTurnedRect(Rect r, Color c) {
    if (turn_.angle == 0) {
        canvas_.fillRect(r, c);
        return;
    }
    // The corners go around the rectangle in order; swapping two would make the outline cross
    // itself.
    const Vector2 pts[4] = {turn_.apply({r.x, r.y}), turn_.apply({r.xMax(), r.y}), turn_.apply({r.xMax(), r.yMax()}),
                            turn_.apply({r.x, r.yMax()})};
    canvas_.fillPolygon(pts, 4, c);
}

void SceneDrawer::drawText(const Text& text) {
    if (!text_ || text.text.empty()) return;
    Color color = text.displayColor();
    if (text.enableVertexGradient) {
        // One colour per label: the gradient's mean, so a two-tone label still reads apart from a plain one.
        const VertexGradient& g = text.colorGradient;
        const auto mean = [](float a, float b, float c, float d) { return (a + b + c + d) / 4; };
        // Alpha is averaged too: two corners at 1 and two at 0 halve the label's opacity. The
        // result tints the label's colour and doesn't replace it.
        color = times(color, {mean(g.topLeft.r, g.topRight.r, g.bottomLeft.r, g.bottomRight.r),
                              mean(g.topLeft.g, g.topRight.g, g.bottomLeft.g, g.bottomRight.g),
                              mean(g.topLeft.b, g.topRight.b, g.bottomLeft.b, g.bottomRight.b),
                              mean(g.topLeft.a, g.topRight.a, g.bottomLeft.a, g.bottomRight.a)});
    }
    // Tested after the gradient, which can itself bring the alpha to zero.
    if (color.a <= 0) return;
    // The glyphs grow and shrink with the label's own scale (a number popping up); its parents'
    // scales place and size its rectangle only, so a label laid over the world (scaled to world
    // units) keeps its font size.
    const float pixelSize = text.fontSize * scale() * std::fabs(text.owner()->localScale().y);
    // The cast relies on the alignment values running from 0 to 8, row by row, as drawLines takes
    // them apart.
    drawLines(plainText(text.text), toPixels(uiWorldRect(*text.owner())), pixelSize, static_cast<int>(text.alignment), color,
              text.minFontScale);
}

// Lays the text out in `box` (pixels) by TextLayout, shrinking it down to `minScale` of its size
// to fit; placed by the alignment (0 .. 8: top-left to bottom-right).
void SceneDrawer::drawLines(const std::string& text, Rect box, float pixelSize, int alignment, Color color,
                            float minScale) {
    // Text that rounds to under 4 pixels is dropped: 3.4 is skipped, 3.6 is drawn. The rasterizer
    // is used unchecked from here on, so callers must have tested text_ first.
    if (std::lround(pixelSize) < 4) return;
    const TextLayout layout = TextLayout::fit(*text_, text, box.width, box.height, pixelSize, minScale);
    const int size = layout.pixelSize;
    // Checked again because fitting may have shrunk the text below the limit.
    if (size < 4) return;
    const float total = static_cast<float>(layout.height());
    // Alignment 5 gives column 2 and row 1: right, in the middle of the height.
    const int column = alignment % 3, row = alignment / 3;
    // Text taller than its box isn't pushed inside: centred, 30 pixels of lines in a 20 pixel box
    // start 5 pixels above it.
    float y = row == 0 ? box.y : row == 1 ? box.y + (box.height - total) / 2 : box.yMax() - total;
    for (const std::string& line : layout.lines) {
        if (!line.empty()) {
            if (const AlphaMask* mask = text_->renderLine(line, size)) {
                const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - mask->width) / 2 : box.xMax() - mask->width;
                // Upright text is snapped to whole pixels. Turned text passes its turned top-left
                // corner and the direction its line runs in.
                if (turn_.angle == 0)
                    canvas_.drawMask(*mask, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), color);
                else
                    canvas_.drawMask(*mask, turn_.apply({x, y}), rotate({1, 0}, turn_.angle), color);
            }
        }
        // Outside the tests above, so an empty line, or one that gave no mask, still takes up its
        // height.
        y += static_cast<float>(layout.lineHeight);
    }
}

}  // namespace engine
