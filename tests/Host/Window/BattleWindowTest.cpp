// The battle's pause and speed-boost screens in a real window on a virtual display, tapped where
// a player taps: mouse events go through the window into the game.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Canvas.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UiHitTest.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Host/BattleAutoplay.h"
#include "Host/GameScenes.h"
#include "Host/HostApp.h"
#include "Host/Window/SdlWindow.h"
#include "Meta/BattleScene.h"
#include "Meta/UiButtonSpeedBoost.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "tests/Host/TutorialPresentedDataDir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using Quorin::GcBastovar;

constexpr const char* kInnerFlag = "QUORIN_ON_VIRTUAL_DISPLAY";

// Runs the window tests below in a copy of this binary on a virtual display.
TEST(BattleWindow, PauseAndSpeedBoostWorkByTapsInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string out = (fs::temp_directory_path() / ("quorin-battle-window-" + std::to_string(::getpid()))).string();
    const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 ") + kInnerFlag +
                            "=1 xvfb-run -a -s '-screen 0 800x1000x24' " + self +
                            " --gtest_filter='BattleInWindow.*' >" + out + " 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    fs::remove(out);
    EXPECT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 3 tests"), std::string::npos) << text;
}

// A step of a script: answers whether it is done, so the next one may start.
using Step = std::function<bool()>;

class BattleInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv(kInnerFlag)) GTEST_SKIP() << "runs on the virtual display only";
        dir = fs::temp_directory_path() / ("quorin-battle-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // A later battle: the taps below are about the HUD, not the first battle's tutorial.
        test::presentTutorial(dir);
        options.dataDir = dir.string();
        window = SdlWindow::open("quorin", 540, 960);
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        window.reset();
        engine::Runtime::reset();
        engine::Application::reset();
        engine::Screen::reset();
        engine::Time::setTimeScale(1);
        fs::remove_all(dir);
    }

    // Plays the first stage in the window and runs the steps one after another, each within a
    // few seconds; true when all were done.
    bool play(std::vector<Step> steps) {
        std::size_t at = 0;
        long frames = 0, stepStarted = 0;
        HostServices services;
        services.display = window.get();
        HostApp::Hooks hooks;
        // Asked more than once a frame (as often as the window's loop turns): steps are timed in
        // the game's frames.
        hooks.exitCode = [&]() -> std::optional<int> {
            frames = static_cast<long>(engine::Time::frameCount());
            if (at == steps.size()) return 0;
            if (steps[at]()) {
                ++at;
                stepStarted = frames;
            } else if (frames - stepStarted > 1200) {
                ADD_FAILURE() << "step " << at << " was not done in time";
                return 2;
            }
            return std::nullopt;
        };
        const auto registerScenes = []() -> std::string {
            std::vector<std::string> errors;
            if (!Quorin::GameScenes::loadContent(errors)) return {};
            Quorin::GameScenes::registerAll();
            Quorin::BattleScene::registerScene();
            return BattleAutoplay::registerBootScene({1, std::nullopt, 7});
        };
        return HostApp(options).run(registerScenes, services, hooks) == 0 && at == steps.size();
    }

    // The battle runs, with its autoplay stopped, so only the taps below play.
    static Step battleRunning() {
        return [] {
            GcBastovar* battle = GcBastovar::instance();
            if (!battle || battle->time() < 0.5f || battle->isPaused()) return false;
            if (BattleAutoplay* autoplay = BattleAutoplay::instance()) autoplay->setEnabled(false);
            return true;
        };
    }
    // A press and a release at the centre of the first active object holding a T (under
    // `child` when given), pushed to the window as mouse events.
    template <typename T>
    Step tap(const std::string& child = {}) {
        return [this, child, pressed = false]() mutable {
            SceneObject* o = find<T>();
            if (o && !child.empty()) o = o->findChild(child);
            if (!o || !o->activeInHierarchy()) return false;
            const engine::Vector2 centre = engine::uiWorldRect(*o).center();
            const float s = 540.0f / static_cast<float>(engine::Screen::width());
            SDL_Event e{};
            e.type = pressed ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(270 + centre.x * s);
            e.button.y = static_cast<int>(480 - centre.y * s);
            SDL_PushEvent(&e);
            return std::exchange(pressed, !pressed);
        };
    }
    template <typename T>
    static SceneObject* find() {
        for (engine::Canvas* canvas : engine::UiHitTest::canvasesInDrawOrder())
            for (T* t : canvas->owner()->getComponentsInChildren<T>())
                if (t->owner()->activeInHierarchy()) return t->owner();
        return nullptr;
    }
    // Waits `seconds` of game time (the popups' opening animations).
    static Step wait(float seconds) {
        return [seconds, left = -1.0f]() mutable {
            if (left < 0) left = seconds;
            left -= 1.0f / 120;
            return left <= 0;
        };
    }
    template <typename T>
    static Step shown(bool isShown) {
        return [isShown] { return (find<T>() != nullptr) == isShown; };
    }

    fs::path dir;
    HostOptions options;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(BattleInWindow, PauseThenContinueResumesTheBattle) {
    float pausedAt = 0;
    EXPECT_TRUE(play({battleRunning(), tap<Quorin::UiIngamePause>(), shown<Quorin::PopupGamePaused>(true), wait(0.5f),
                      [&] {
                          pausedAt = GcBastovar::instance()->time();
                          return GcBastovar::instance()->isPaused();
                      },
                      tap<Quorin::PopupGamePaused>("Panel/ButtonContinue"), shown<Quorin::PopupGamePaused>(false),
                      [&] { return !GcBastovar::instance()->isPaused() && GcBastovar::instance()->time() > pausedAt + 0.5f; }}));
}

TEST_F(BattleInWindow, PauseThenQuitEndsTheBattleInALoss) {
    EXPECT_TRUE(play({battleRunning(), tap<Quorin::UiIngamePause>(), shown<Quorin::PopupGamePaused>(true), wait(0.5f),
                      tap<Quorin::PopupGamePaused>("Panel/ButtonQuit"),
                      [] { return GcBastovar::instance() && GcBastovar::instance()->gameResult() == Quorin::BattleResult::Lose; }}));
}

TEST_F(BattleInWindow, TheSpeedBoostOffersCloseClosesIt) {
    EXPECT_TRUE(play({battleRunning(), tap<Quorin::UiButtonSpeedBoost>(), shown<Quorin::PopupGameSpeedBoost>(true),
                      wait(0.5f), tap<Quorin::PopupGameSpeedBoost>("Panel/ButtonClose"),
                      shown<Quorin::PopupGameSpeedBoost>(false), [] { return !GcBastovar::instance()->isPaused(); }}));
}

}  // namespace
}  // namespace host
