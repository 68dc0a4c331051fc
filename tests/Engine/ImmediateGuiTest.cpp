#include "Engine/ImmediateGui.h"

#include "Engine/PixelCanvas.h"
#include "Engine/SceneDrawer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Drawer final : GuiDrawer {
    std::function<void()> draw;
    void onGui() override { draw(); }
};

struct ImmediateGuiTest : ::testing::Test {
    void SetUp() override { ImmediateGui::reset(); }
    void TearDown() override { ImmediateGui::reset(); }
};

}  // namespace

TEST_F(ImmediateGuiTest, ScrollViewsShiftAndClipAndAClickGoesToOneVisibleButton) {
    std::vector<std::string> clicked;
    Drawer d;
    d.draw = [&] {
        ImmediateGui::beginScrollView({0, 100, 200, 100}, {0, 30}, {0, 0, 200, 1000});
        if (ImmediateGui::button({0, 0, 200, 40}, "hidden", {})) clicked.push_back("hidden");  // scrolled out
        if (ImmediateGui::button({0, 40, 200, 40}, "a", {})) clicked.push_back("a");
        if (ImmediateGui::button({0, 40, 200, 40}, "b", {})) clicked.push_back("b");  // under a
        ImmediateGui::endScrollView();
    };
    ImmediateGui::addDrawer(&d);
    ImmediateGui::addDrawer(&d);
    ImmediateGui::drawFrame();
    ASSERT_EQ(ImmediateGui::commands().size(), 3u);
    EXPECT_EQ(ImmediateGui::commands()[1].rect, (Rect{0, 110, 200, 40}));
    EXPECT_EQ(ImmediateGui::commands()[1].clip, (Rect{0, 100, 200, 100}));

    ImmediateGui::click({100, 95});   // above the view: the hidden button's part outside the clip
    ImmediateGui::click({100, 120});  // on a (and b below it)
    ImmediateGui::drawFrame();
    EXPECT_EQ(clicked, std::vector<std::string>{"a"});
    ImmediateGui::drawFrame();  // clicks are used up by the drawing they came before
    EXPECT_EQ(clicked.size(), 1u);

    ImmediateGui::removeDrawer(&d);
    ImmediateGui::drawFrame();
    EXPECT_TRUE(ImmediateGui::commands().empty());
}

TEST_F(ImmediateGuiTest, TheSceneDrawerPaintsButtonPlatesOverTheSceneWithinTheirClip) {
    Drawer d;
    d.draw = [] {
        ImmediateGui::beginScrollView({0, 0, 100, 50}, {0, 0}, {0, 0, 100, 100});
        GuiStyle plate;
        plate.background = true;
        ImmediateGui::button({10, 40, 50, 40}, "", plate);  // half inside the view
        ImmediateGui::endScrollView();
    };
    ImmediateGui::setScreenSize(200, 100);
    ImmediateGui::addDrawer(&d);
    ImmediateGui::drawFrame();
    PixelCanvas canvas(400, 200);  // twice the GUI space
    SceneDrawer(canvas).draw();
    EXPECT_NE(canvas.pixel(40, 90), canvas.pixel(5, 5));   // on the plate, inside the view
    EXPECT_EQ(canvas.pixel(40, 110), canvas.pixel(5, 5));  // on the plate, clipped away
}

}  // namespace engine
