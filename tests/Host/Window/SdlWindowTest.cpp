/*
 * Feeds hand-built SDL events through the window's static translation step into a small scene,
 * then steps the engine and looks at what changed. Nothing here opens a window: input lands in the
 * shared Input queue and the Application flags, while requests to the host, such as a screenshot
 * or a close, come back in the DisplayEvents record. The last test covers only the choice of
 * presentation path from a text and a flag.
 */
#include "Host/Window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "Engine/Button.h"
#include "Engine/SceneDrawer.h"
#include "Host/HostApp.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

// Window events, translated as the window does, into a scene stepped by hand. No display needed.
class SdlWindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The canvas has half the screen's width and height, so a position that skips the
        // conversion between window pixels and screen units misses its target.
        pixels.resize(540, 960);
        Screen::setSize(1080, 1920);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size is static state, so it is put back for the tests that follow.
        Screen::reset();
    }
    host::DisplayEvents send(const SDL_Event& e) {
        host::DisplayEvents out;
        host::SdlWindow::translate(e, drawer, out);
        return out;
    }
    host::DisplayEvents mouse(Uint32 type, int x, int y) {
        // Zeroing the event first means a field not set here reads as 0 instead of garbage.
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return send(e);
    }
    host::DisplayEvents window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return send(e);
    }
    PixelCanvas pixels;
    SceneDrawer drawer{pixels};
};

TEST_F(SdlWindowTest, AClickAtAButtonsCentrePressesItAndOneOutsideDoesNot) {
    SceneObject* canvas = makeCanvas("canvas");
    SceneObject* object = makeImage("button", canvas, {100, -200}, {300, 120});  // pixels 245..395, 550..610
    auto* button = object->addComponent<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });

    // The canvas centre is pixel 270,480. The offset 100,-200 halves to 50,-100, and pixel rows
    // count downwards, which gives 320,580.
    mouse(SDL_MOUSEBUTTONDOWN, 320, 580);
    step();
    EXPECT_EQ(button->state(), ButtonState::Pressed);
    SceneDrawer(pixels).draw();
    EXPECT_EQ(pixels.pixel(320, 580).r, 200) << "drawn in its pressed tint";
    mouse(SDL_MOUSEBUTTONUP, 320, 580);
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), ButtonState::Normal);

    // The button's left edge is at 245, so 240 misses it by five pixels. Both events go in before
    // a single step.
    mouse(SDL_MOUSEBUTTONDOWN, 240, 580);  // just left of it
    mouse(SDL_MOUSEBUTTONUP, 240, 580);
    step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlWindowTest, KeysWheelAndWindowEventsBecomeInputAndNotices) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    send(key);
    step();
    EXPECT_TRUE(Input::backKeyDown());
    key.key.keysym.sym = SDLK_F12;
    // F12 is answered in the returned record, so no step is needed to see it.
    EXPECT_TRUE(send(key).screenshot);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the whole-number one stays 0, so the translation has to
    // read this one.
    wheel.wheel.preciseY = 1;
    send(wheel);
    // The step above has already taken the escape key, so the one entry left is the wheel's.
    EXPECT_EQ(Input::queuedCount(), 1u);

    // Focus and pause are separate static flags, and each is switched back below before the test
    // ends.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Application::hasFocus());
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Application::isPaused());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Application::isPaused());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(Application::hasFocus());
    EXPECT_TRUE(window(SDL_WINDOWEVENT_SIZE_CHANGED).resized);
    EXPECT_TRUE(window(SDL_WINDOWEVENT_CLOSE).closed);
}

// The frame goes the card's way only where there is one, unless the environment names a way.
TEST(SdlWindowPath, TheProbeChoosesUnlessTheEnvironmentNamesAWay) {
    using Path = host::SdlWindow::PresentPath;
    struct Case {
        const char* env;
        bool card;
        Path path;
    };
    // A known name beats the probe in both directions: "accelerated" wins without a card and
    // "software" wins with one. An unknown name such as "fast" leaves the choice to the probe.
    for (const Case& c : {Case{nullptr, false, Path::Software}, Case{nullptr, true, Path::Accelerated},
                          Case{"", true, Path::Accelerated}, Case{"fast", false, Path::Software},
                          Case{"accelerated", false, Path::Accelerated}, Case{"software", true, Path::Software}}) {
        SCOPED_TRACE(c.env ? c.env : "(unset)");
        EXPECT_EQ(host::SdlWindow::choosePath(c.env, c.card), c.path);
    }
}

}  // namespace engine::test
