/*
 * Builds small scenes of canvases, images, labels and world sprites, draws them into a pixel
 * buffer in memory and reads back single pixels or the extent of the lit ones. A test loads its
 * looks, makes its objects and then calls draw(); a change to the scene shows only at the next
 * draw. The usual window is 540 × 960 pixels for a screen of 1080 × 1920, so a design unit is half
 * a pixel and the design's centre (0, 0) is pixel (270, 480). The design's y grows upwards, the
 * buffer's downwards. Looks and screen size are global, so the fixture resets them around each
 * test.
 */
#include "Engine/SceneDrawer.h"

#include <functional>

#include "Engine/Application.h"
#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/LineRenderer.h"
#include "Engine/Mask.h"
#include "Engine/Random.h"
#include "Engine/ScrollView.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/TextRasterizer.h"
#include "Engine/Toggle.h"
#include "Engine/UiHitTest.h"
#include "tests/Engine/LitPixels.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

// Scenes drawn by the software renderer, checked pixel by pixel.
class SceneDrawerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Looks outlive a single test, so each one starts by dropping whatever was loaded before
        // it.
        Looks::clear();
        window(540, 960);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::reset();
        Looks::clear();
    }
    // A window of w × h pixels shown as a screen of the design's density (as the host does).
    void window(int w, int h, int screenW = 1080, int screenH = 1920) {
        // The buffer and the screen are sized apart: their ratio is the scale of the drawing, 540
        // / 1080 = 0.5 pixels a unit by default.
        pixels.resize(w, h);
        Screen::setSize(screenW, screenH);
        // Has to follow setSize: a canvas that exists already, as in the second case of the first
        // test, is laid out anew for the new screen.
        Canvas::fitRootsToScreen();
    }
    // Makes a new drawer for each call, so a test may point text at a rasterizer any time before
    // it draws. Tests without labels leave it null.
    void draw() { SceneDrawer(pixels, text).draw(); }
    // Compares the three colour channels one by one and leaves alpha out. The tolerance takes in
    // rounding: white under 30 % black is 178.5, which cannot be stored exactly.
    static bool near(Color32 c, int r, int g, int b, int tolerance = 3) {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
    }
    Lit lit() const { return litPixels(pixels); }
    PixelCanvas pixels;
    // Borrowed, not owned: a test that sets it keeps the rasterizer alive until its last draw.
    TextRasterizer* text = nullptr;
};

TEST_F(SceneDrawerTest, AnImageKeepsItsPlaceInTheLayoutAtEveryWindowSize) {
    SceneObject* canvas = makeCanvas("canvas");
    makeImage("red", canvas, {200, 300}, {200, 100})->getComponent<Image>()->color = {1, 0, 0, 1};
    struct Case {
        int w, h, screenW;
        float scale;  // window pixels per design unit
        // In window pixels with y down. For the first case 270 + 200 × 0.5 = 370 and 480 - 300 ×
        // 0.5 = 330.
        Vector2 centre;
    };
    // A tall window fits the design's width; a wide one its height (the rest is extra room): a
    // 600 × 800 window is a 1440 × 1920 screen.
    for (const Case& c : {Case{540, 960, 1080, 0.5f, {370, 330}},
                          Case{600, 800, 1440, 800.f / 1920, {300 + 200 * 800.f / 1920, 400 - 300 * 800.f / 1920}}}) {
        SCOPED_TRACE(c.w);
        window(c.w, c.h, c.screenW);
        draw();
        const Lit box = lit();
        // The image is 200 × 100 units, so its edges lie 100 and 50 units from the centre: at
        // scale 0.5 that is x 320 .. 420 and y 305 .. 355. One pixel of slack allows for edges
        // that fall between pixels, as they do at the second scale.
        EXPECT_NEAR(box.x0, c.centre.x - 100 * c.scale, 1);
        EXPECT_NEAR(box.x1, c.centre.x + 100 * c.scale, 1);
        EXPECT_NEAR(box.y0, c.centre.y - 50 * c.scale, 1);
        EXPECT_NEAR(box.y1, c.centre.y + 50 * c.scale, 1);
        EXPECT_TRUE(near(pixels.pixel(static_cast<int>(c.centre.x), static_cast<int>(c.centre.y)), 255, 0, 0));
    }
}

TEST_F(SceneDrawerTest, ADimBackgroundDarkensWhatIsUnderIt) {
    SceneObject* below = makeCanvas("scene", 0);
    makeImage("ground", below, {0, 0}, {1080, 1920})->getComponent<Image>()->color = {1, 1, 1, 1};
    SceneObject* popup = makeCanvas("popups", 100);
    SceneObject* dim = makeImage("dim", popup, {0, 0}, {0, 0});
    // Stretching ties the rectangle to its parent, so the size of zero given above still covers
    // the whole screen, corners included.
    dim->rect().stretch = true;
    dim->getComponent<Image>()->color = {0, 0, 0, 0.6f};
    SceneObject* panel = makeImage("panel", popup, {0, 0}, {400, 400});
    panel->getComponent<Image>()->color = {0, 0, 1, 1};
    draw();
    // The veil lets 40 % through: 255 × 0.4 = 102. The panel covers pixels 170 .. 370 by 380 ..
    // 580, so this corner shows the veil alone.
    EXPECT_TRUE(near(pixels.pixel(20, 20), 102, 102, 102)) << "white under 60 % black";
    EXPECT_TRUE(near(pixels.pixel(270, 480), 0, 0, 255)) << "the popup itself is not dimmed";

    // The group's alpha multiplies that of the images below it: 0.6 × 0.5 = 0.3, which leaves 255
    // × 0.7 = 178.5 of the white.
    popup->addComponent<CanvasGroup>()->alpha = 0.5f;  // fading in: half as dark
    draw();
    EXPECT_TRUE(near(pixels.pixel(20, 20), 179, 179, 179));
}

TEST_F(SceneDrawerTest, AMaskedScrollViewClipsItsContent) {
    SceneObject* canvas = makeCanvas("canvas");
    SceneObject* view = makeImage("view", canvas, {0, 0}, {400, 400});
    view->getComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
    view->addComponent<Mask>();
    auto* scroll = view->addComponent<ScrollView>();
    // 1200 units tall around y -400, the content runs from 200 down to -1000, or pixel rows 380 ..
    // 980, while the view ends at row 580. Row 750 is therefore on the content but outside the
    // view.
    SceneObject* content = makeImage("content", view, {0, -400}, {400, 1200});
    content->getComponent<Image>()->color = {0, 1, 0, 1};
    scroll->content = content;
    draw();
    EXPECT_TRUE(near(pixels.pixel(270, 480), 0, 255, 0)) << "inside the view";
    EXPECT_TRUE(near(pixels.pixel(270, 750), 0, 0, 0)) << "content below the view is clipped";
    // Touches are given in design units from the centre: -500 is on the content but below the
    // view's lower edge at -200.
    EXPECT_EQ(UiHitTest::topmostTarget({0, -500}), nullptr) << "and takes no touches there";
    EXPECT_EQ(UiHitTest::topmostTarget({0, 0}), content);

    view->getComponent<Mask>()->setEnabled(false);
    scroll->setEnabled(false);
    draw();
    EXPECT_TRUE(near(pixels.pixel(270, 750), 0, 255, 0)) << "without the mask it shows";
}

TEST_F(SceneDrawerTest, WorldSpritesDrawAsTheirLooksInDrawOrder) {
    std::vector<JsonError> errors;
    ASSERT_TRUE(Looks::loadText(R"({"looks": [
        {"prefix": "enemies/", "shape": "rect", "color": "#FF0000", "size": [1, 1]},
        {"prefix": "shots/", "shape": "circle", "color": "#0000FF", "size": [0.5, 0.5]}]})",
                                "looks.json", errors));
    auto* enemy = SceneObject::create("enemy")->addComponent<SpriteRenderer>();
    enemy->sprite = "enemies/3";
    auto shot = SceneObject::create("shot");
    // 0.2 world units are 10 pixels, so the circle, 25 pixels across, spans about 267 .. 293.
    // Pixel 282 lies in both shapes and tells which is on top; pixel 250 lies in the enemy alone.
    shot->setPosition({0.2f, 0, 0});
    auto* s = shot->addComponent<SpriteRenderer>();
    s->sprite = "shots/fire";
    s->setSortingOrder(1);
    draw();
    // 100 screen units a world unit, half a pixel a screen unit: the enemy is 50 pixels wide.
    EXPECT_TRUE(near(pixels.pixel(250, 480), 255, 0, 0));
    EXPECT_TRUE(near(pixels.pixel(282, 480), 0, 0, 255)) << "the shot is drawn over the enemy";
    s->setSortingOrder(-1);
    draw();
    EXPECT_TRUE(near(pixels.pixel(282, 480), 255, 0, 0)) << "behind it now";
}

// A radial fill is a pie cut from the rectangle, from the top clockwise.
TEST_F(SceneDrawerTest, ARadialFillDrawsItsPie) {
    SceneObject* canvas = makeCanvas("canvas");
    auto* image = makeImage("cooldown", canvas, {0, 0}, {200, 200})->getComponent<Image>();  // 100 × 100 pixels
    image->fillMethod = FillMethod::Radial360;
    struct Case {
        // The four pixels read below lie on the diagonals, at 45, 135, 225 and 315 degrees
        // clockwise from the top. A quarter counts as shown once the pie has passed its pixel: 0.6
        // is 216 degrees, short of 225, and 0.85 is 306, short of 315.
        float fill;
        bool topRight, bottomRight, bottomLeft, topLeft;  // which quarters show
    };
    for (const Case& c : {Case{0.25f, true, false, false, false}, Case{0.6f, true, true, false, false},
                          Case{0.85f, true, true, true, false}, Case{1, true, true, true, true}}) {
        SCOPED_TRACE(c.fill);
        image->setFillAmount(c.fill);
        draw();
        // A pie's share of a square is not quite its share of the turn: 216 degrees cover 5000 +
        // 50 × 50 × tan 36° / 2, about 5908 pixels, which is 92 short of 6000. The slack of 100
        // pixels takes that in.
        EXPECT_NEAR(lit().count, 10000 * c.fill, 10000 * 0.01);
        EXPECT_EQ(pixels.pixel(290, 460).r > 100, c.topRight);
        EXPECT_EQ(pixels.pixel(290, 500).r > 100, c.bottomRight);
        EXPECT_EQ(pixels.pixel(250, 500).r > 100, c.bottomLeft);
        EXPECT_EQ(pixels.pixel(250, 460).r > 100, c.topLeft);
    }
}

TEST_F(SceneDrawerTest, AToggleShowsItsTickOnlyWhileOn) {
    std::vector<JsonError> errors;
    ASSERT_TRUE(Looks::loadText(R"({"looks": [{"prefix": "ToggleMark$", "color": "#FFFFFF"}]})", "looks.json", errors));
    SceneObject* canvas = makeCanvas("canvas");
    SceneObject* box = makeImage("box", canvas, {0, 0}, {100, 100});  // 50 × 50 pixels
    // With the box itself clear, the tick is the one thing that can light a pixel.
    box->getComponent<Image>()->color = Color::clear();
    auto* toggle = box->addComponent<Toggle>();
    draw();
    EXPECT_EQ(lit().count, 0);
    toggle->setIsOn(true);
    draw();
    const Lit tick = lit();
    EXPECT_GT(tick.count, 100);
    EXPECT_TRUE(litInside(tick, 245, 455, 295, 505));
}

namespace {

// Every glyph a solid block half the size wide.
class BlockText : public TextRasterizer {
public:
    // Each call refills the one mask, so the returned pointer shows a line only until the next
    // call; a caller must use or copy it before asking for another.
    const AlphaMask* renderLine(const std::string& text, int size) override {
        mask_ = {lineWidth(text, size), size, {}};
        mask_.coverage.assign(static_cast<std::size_t>(mask_.width) * mask_.height, 255);
        return &mask_;
    }
    // Multiplies before halving, so an odd size is rounded once for the line and not for each
    // glyph: 3 characters at size 25 give 75 / 2 = 37, not 36. It counts bytes, which equals
    // characters only for ASCII text.
    int lineWidth(const std::string& text, int size) override { return static_cast<int>(text.size()) * size / 2; }
    int lineHeight(int size) override { return size; }

private:
    AlphaMask mask_;
};

}  // namespace

// Turns add up through the parents; rectangles, shapes and text turn about the pivot, and touches
// follow the turned rectangle.
TEST_F(SceneDrawerTest, ATurnedObjectDrawsAndTakesTouchesTurned) {
    std::vector<JsonError> errors;
    ASSERT_TRUE(Looks::loadText(R"({"looks": [{"prefix": "icons/", "shape": "rect", "color": "#FFFFFF", "outline": "#FFFFFF"}]})", "looks.json",
                                errors));
    BlockText blocks;
    text = &blocks;
    SceneObject* canvas = makeCanvas("canvas");
    SceneObject* holder = SceneObject::create("holder", canvas).get();
    // 30 degrees here and 60 on each bar add up to 90, so a bar of 200 × 40 pixels must come out
    // 40 wide and 200 tall. A turn lost on either level would give a slanted box.
    holder->setLocalAngle(30);
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> dress;
    };
    const Case cases[] = {
        {"plain image", [](SceneObject&) {}},
        {"sprite shape", [](SceneObject& o) { o.getComponent<Image>()->sprite = "icons/bar"; }},
        {"text",
         [](SceneObject& o) {
             // The image would light the same rectangle as the label, so it is cleared to leave
             // only the glyph blocks to measure.
             o.getComponent<Image>()->color = Color::clear();
             auto* label = o.addComponent<Text>();
             label->text = "abcdefghij";
             label->fontSize = 80;  // 40 pixels: ten blocks of 20 make 200 × 40
             label->alignment = TextAlignment::Center;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* bar = makeImage("bar", holder, {0, 0}, {400, 80});  // 200 × 40 pixels
        bar->setLocalAngle(60);                                           // upright in all
        c.dress(*bar);
        draw();
        const Lit box = lit();
        // Both ends of the box are lit pixels, hence the + 1 for its width.
        EXPECT_NEAR(box.x1 - box.x0 + 1, 40, 2);
        EXPECT_NEAR(box.y1 - box.y0 + 1, 200, 2);
        EXPECT_NEAR((box.x0 + box.x1) / 2.0, 270, 1.5);
        EXPECT_NEAR((box.y0 + box.y1) / 2.0, 480, 1.5);
        SceneObject::destroy(bar);
        // A destroyed object stays until the frame ends; without this step the old bar would still
        // be drawn in the next case.
        step();
    }

    SceneObject* bar = makeImage("bar", holder, {0, 0}, {400, 80});
    bar->setLocalAngle(60);
    // Upright, the bar reaches 200 units up and 40 sideways, so 190 hits along y and misses along
    // x.
    EXPECT_EQ(UiHitTest::topmostTarget({0, 190}), bar) << "along the turned length";
    EXPECT_EQ(UiHitTest::topmostTarget({190, 0}), nullptr) << "where it lay before turning";
}

// A frame drawn in bands on several threads is the frame drawn in one piece, to the byte: shapes
// of every kind crossing the bands' edges, clips, a pie and text from a rasterizer that reuses its
// one mask.
TEST_F(SceneDrawerTest, BandsOnSeveralThreadsDrawTheSamePixelsAsOnePiece) {
    std::vector<JsonError> errors;
    ASSERT_TRUE(Looks::loadText(R"({"looks": [
        {"prefix": "enemies/", "shape": "hexagon", "color": "#D9443B", "outline": "#4A1210", "size": [0.8, 0.8]},
        {"prefix": "bar", "shape": "rect", "color": "#40D040"},
        {"prefix": "orb", "shape": "circle", "color": "#3080FF", "size": [0.6, 0.6]},
        {"prefix": "shot", "shape": "diamond", "color": "#7C5CFF", "size": [0.3, 0.3]},
        {"prefix": "arrow", "shape": "triangle", "color": "#FFD040", "size": [0.4, 0.6]}]})",
                                "looks.json", errors));
    BlockText blocks;
    text = &blocks;
    // A fixed seed gives the same scene on each run, so a difference between the two ways of
    // drawing can be repeated.
    Random::seed(3);
    const char* sprites[] = {"bar", "orb", "shot", "arrow"};
    for (int i = 0; i < 200; ++i) {
        auto o = SceneObject::create(i % 5 == 0 ? "enemies/" + std::to_string(i) : "thing");
        o->setPosition({Random::range(-3.f, 3.f), Random::range(-5.f, 5.f), 0});
        o->setLocalAngle(Random::range(0.f, 360.f));
        // Every fifth object, 40 of the 200, has an animated model on a child; the other 160 carry
        // a sprite themselves.
        if (i % 5 == 0) {
            auto* model = SceneObject::create("Model", o.get())->addComponent<SkeletonAnimation>();
            model->defineAnimation("move", 1);
            model->setAnimation(0, "move", true);
        } else {
            o->addComponent<SpriteRenderer>()->sprite = sprites[i % 4];
        }
    }
    auto* line = SceneObject::create("trail")->addComponent<LineRenderer>();
    line->points = {{-2, -4, 0}, {1, 0.3f, 0}, {2.5f, 4, 0}};
    line->startWidth = 0.3f, line->endWidth = 0.05f;
    SceneObject* canvas = makeCanvas("canvas");
    // A veil over the whole screen: a frame this full is drawn in bands.
    makeImage("veil", canvas, {0, 0}, {1080, 1920})->getComponent<Image>()->color = {0.1f, 0.1f, 0.3f, 0.3f};
    SceneObject* view = makeImage("view", canvas, {0, 300}, {600, 500});
    view->getComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 0.7f};
    view->addComponent<Mask>();
    SceneObject* inside = makeImage("inside", view, {100, -200}, {500, 700});
    // Turned within an upright mask, so the clip cuts across the content at a slant to its edges.
    inside->setLocalAngle(20);
    inside->getComponent<Image>()->color = {0, 1, 0, 0.5f};
    auto* label = SceneObject::create("label", inside)->addComponent<Text>();
    label->text = "a label\nin two lines";
    label->fontSize = 50;
    auto* pie = makeImage("cooldown", canvas, {-200, -500}, {300, 300})->getComponent<Image>();
    pie->fillMethod = FillMethod::Radial360;
    pie->setFillAmount(0.7f);
    // No frame runs after this one, so the animations stand still and the three draws below show
    // the same moment.
    step();

    SceneDrawer(pixels, text, 1).draw();
    // A copy, because the later draws overwrite the buffer.
    const std::vector<std::uint8_t> whole = pixels.pixels();
    // Two blank frames would also be equal, so the scene must have lit something first.
    ASSERT_GT(lit().count, 10000);
    // Wiped so that a pixel the bands fail to draw cannot pass with its value from the first
    // frame.
    pixels.clear(Color::clear());
    SceneDrawer banded(pixels, text, 4);
    banded.draw();
    EXPECT_TRUE(pixels.pixels() == whole);
    banded.draw();  // again, over the last frame
    EXPECT_TRUE(pixels.pixels() == whole);
}

}  // namespace engine::test
