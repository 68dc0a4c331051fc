/*
 * Draws labels with a real font through the scene drawer and measures the pixels they light. Glyph
 * shapes depend on the font found on the machine, so the checks use bounds, ratios and tolerances
 * and not exact images. With 540 × 960 pixels for the design's 1080 × 1920, a unit is half a
 * pixel.
 */
#include "Engine/Sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include "Engine/SceneDrawer.h"
#include "Engine/Text.h"
#include "tests/Engine/LitPixels.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

class SdlTextRasterizerTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Screen::reset();
    }
    Lit lit() const { return litPixels(pixels); }
    void draw() { SceneDrawer(pixels, text.get()).draw(); }
    PixelCanvas pixels{540, 960};
    // Owned by the fixture and null when no default font can be opened, which is why each drawing
    // test asserts it first.
    std::unique_ptr<SdlTextRasterizer> text = SdlTextRasterizer::openDefault();
};

TEST_F(SdlTextRasterizerTest, ALabelIsWrittenInsideItsRectangle) {
    ASSERT_TRUE(text) << "the system font is missing";
    SceneObject* canvas = makeCanvas("canvas");
    SceneObject* label = SceneObject::create("label", canvas).get();
    label->rect().size = {600, 200};
    label->setAnchoredPosition({-100, 400});
    auto* t = label->addComponent<Text>();
    t->text = "<b>Stage</b> 12 cleared";
    t->fontSize = 60;
    t->alignment = TextAlignment::Center;
    draw();
    // Centre at 270 - 100 / 2 = 220 and 480 - 400 / 2 = 280, with half the size, 150 × 50 pixels,
    // to each side.
    const Lit box = lit();
    // The rectangle spans x 70 .. 370 and y 230 .. 330 in pixels.
    EXPECT_GT(box.count, 200);
    EXPECT_TRUE(litInside(box, 70, 230, 370, 330));
    EXPECT_NEAR((box.x0 + box.x1) / 2.0, 220, 6) << "centred";

    t->color = {1, 1, 1, 0};
    draw();
    EXPECT_EQ(lit().count, 0) << "a transparent label draws nothing";
}

// A label's glyphs follow its scale (a number popping up) and a gradient tints them.
TEST_F(SdlTextRasterizerTest, AScaledLabelGrowsAndAGradientTintsIt) {
    ASSERT_TRUE(text) << "the system font is missing";
    SceneObject* canvas = makeCanvas("canvas");
    SceneObject* label = SceneObject::create("label", canvas).get();
    label->rect().size = {400, 200};
    auto* t = label->addComponent<Text>();
    t->text = "201";
    t->fontSize = 40;
    t->alignment = TextAlignment::Center;
    draw();
    const Lit plain = lit();
    label->setLocalScale({2, 2, 1});
    draw();
    const Lit big = lit();
    // The heights are compared with each other, so the test holds for a font of any proportions;
    // the 3 pixels allow for rounding of the glyph edges.
    EXPECT_NEAR(static_cast<double>(big.y1 - big.y0), 2.0 * (plain.y1 - plain.y0), 3) << "twice as tall";

    label->setLocalScale({1, 1, 1});
    t->enableVertexGradient = true;
    // All four corners are full red without blue, so the check holds wherever on the label the
    // strongest pixel lies; in white text blue would be as high as red.
    t->colorGradient = {{1, 0.8f, 0, 1}, {1, 0.8f, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    draw();
    // Looks for the reddest pixel, as those at glyph edges are blended with the background and too
    // dark to judge. If nothing is lit, seen stays black and the first check fails.
    int strongest = 0;
    Color32 seen{};
    for (int y = plain.y0; y <= plain.y1; ++y)
        for (int x = plain.x0; x <= plain.x1; ++x)
            if (const Color32 c = pixels.pixel(x, y); c.r > strongest) strongest = c.r, seen = c;
    EXPECT_GT(seen.r, 200);
    EXPECT_LT(seen.b, 40) << "warm, not white";
}

// A font that cannot be opened is reported by a null result, not by an exception.
TEST_F(SdlTextRasterizerTest, MissingFontGivesNone) { EXPECT_EQ(SdlTextRasterizer::open("/nowhere/font.ttf"), nullptr); }

}  // namespace engine::test
