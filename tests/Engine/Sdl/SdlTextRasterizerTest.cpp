#include "Engine/Sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include "Engine/SceneDrawer.h"
#include "Engine/Text.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

class SdlTextRasterizerTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Screen::reset();
    }
    // Lit pixels (any channel above 100): their count and bounding box.
    struct Lit {
        int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    };
    Lit lit() const {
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
    void draw() { SceneDrawer(pixels, text.get()).draw(); }
    PixelCanvas pixels{540, 960};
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
    const Lit box = lit();
    // The rectangle spans x 70 .. 370 and y 230 .. 330 in pixels.
    EXPECT_GT(box.count, 200);
    EXPECT_GE(box.x0, 70);
    EXPECT_LE(box.x1, 370);
    EXPECT_GE(box.y0, 230);
    EXPECT_LE(box.y1, 330);
    EXPECT_NEAR((box.x0 + box.x1) / 2.0, 220, 6) << "centred";

    t->color = {1, 1, 1, 0};
    draw();
    EXPECT_EQ(lit().count, 0) << "a transparent label draws nothing";
}

TEST_F(SdlTextRasterizerTest, MissingFontGivesNone) { EXPECT_EQ(SdlTextRasterizer::open("/nowhere/font.ttf"), nullptr); }

}  // namespace engine::test
