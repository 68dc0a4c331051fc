// Every screen the game registers, on a phone's 540 × 960 screen with the content loaded: each
// control a finger needs can be reached, and each text a player reads fits its box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Button.h"
#include "Engine/Input.h"
#include "Engine/PixelCanvas.h"
#include "Engine/PngFile.h"
#include "Engine/Runtime.h"
#include "Engine/SceneDrawer.h"
#include "Engine/Sdl/SdlTextRasterizer.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Engine/TextLayout.h"
#include "Engine/UiHitTest.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Popup.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Host/GameScenes.h"
#include "Host/BattleAutoplay.h"
#include "Host/HostApp.h"
#include "Meta/BattleScene.h"
#include "Popup/PopupTemplates.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using engine::Vector2;
using Quorin::GcBastovar;

constexpr float kShotScale = 0.5f;  // the 1080 × 1920 screen drawn into 540 × 960 pixels

// The click handler a touch at `point` reaches, as the input's delivery finds it.
const engine::Component* clickHandlerAt(Vector2 point) {
    for (SceneObject* o = engine::UiHitTest::topmostTarget(point); o; o = o->parent())
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (dynamic_cast<engine::PointerClickHandler*>(o->componentAt(i))) return o->componentAt(i);
    return nullptr;
}

std::string pathOf(const SceneObject* o) {
    std::string path = o->name();
    for (const SceneObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

template <typename T>
void collect(SceneObject& o, std::vector<T*>& out) {
    if (!o.activeInHierarchy()) return;
    for (std::size_t i = 0; i < o.componentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(o.componentAt(i)); t && t->enabled()) out.push_back(t);
    for (SceneObject* child : o.children()) collect(*child, out);
}

// What is wrong with the controls and texts shown under `root`, one line each.
std::vector<std::string> faultsUnder(SceneObject& root) {
    std::vector<std::string> faults;
    const float halfW = engine::Screen::width() / 2.0f, halfH = engine::Screen::height() / 2.0f;
    std::vector<engine::Button*> buttons;
    collect(root, buttons);
    for (engine::Button* b : buttons) {
        const SceneObject& o = *b->owner();
        const engine::Rect r = engine::uiWorldRect(o);
        const Vector2 centre = r.center();
        // Rows of a list scrolled out of its view are reached by scrolling.
        if (r.width > 0 && r.height > 0 && engine::UiHitTest::clippedAway(o, centre)) continue;
        if (r.width <= 0 || r.height <= 0) faults.push_back(pathOf(&o) + ": an empty button");
        else if (std::abs(centre.x) > halfW || std::abs(centre.y) > halfH) faults.push_back(pathOf(&o) + ": off the screen");
        else if (clickHandlerAt(centre) != b) {
            const SceneObject* over = engine::UiHitTest::topmostTarget(centre);
            faults.push_back(pathOf(&o) + ": a touch at its centre reaches " + (over ? pathOf(over) : "nothing"));
        }
    }
    std::vector<engine::Text*> texts;
    collect(root, texts);
    for (engine::Text* t : texts) {
        const std::string shown = engine::plainText(t->text);
        if (shown.find_first_not_of(" \n") == std::string::npos || t->displayColor().a <= 0) continue;
        const SceneObject& o = *t->owner();
        const engine::Rect r = engine::uiWorldRect(o);
        if (r.width <= 0 && r.height <= 0) continue;  // a label with no box of its own, over the world
        if (engine::UiHitTest::clippedAway(o, r.center())) continue;
        const float pixelSize = t->fontSize * kShotScale * std::abs(o.localScale().y);
        const engine::TextLayout layout = engine::TextLayout::fit(engine::EstimatedTextMeasure::shared(), shown,
                                                                  r.width * kShotScale, r.height * kShotScale,
                                                                  pixelSize, t->minFontScale);
        if (layout.cut) faults.push_back(pathOf(&o) + ": \"" + shown + "\" does not fit its box");
    }
    return faults;
}

// With QUORIN_WALK_SHOTS set to a folder, each screen walked is also drawn there as a 540 × 960
// picture, to be looked at.
void shoot(const std::string& name) {
    const char* folder = std::getenv("QUORIN_WALK_SHOTS");
    if (!folder) return;
    static std::unique_ptr<engine::SdlTextRasterizer> font = engine::SdlTextRasterizer::openDefault();
    engine::PixelCanvas canvas(540, 960);
    engine::SceneDrawer(canvas, font.get()).draw();
    std::string file = name;
    std::replace(file.begin(), file.end(), '/', '_');
    engine::writePng(canvas, (fs::path(folder) / (file + ".png")).string());
}

void stepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 120); ++i) engine::Runtime::step(1.0 / 120);
}

class TemplateWalk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quorin-template-walk-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        options.dataDir = dir.string();
        options.headless = true;
    }
    void TearDown() override {
        engine::Runtime::reset();
        engine::Application::reset();
        engine::Screen::reset();
        engine::Time::setTimeScale(1);
        fs::remove_all(dir);
    }
    // Runs the game with its content into its lobby (or, given a stage, into that stage's
    // battle), then `walk`.
    void run(const std::function<void()>& walk, std::optional<std::int32_t> battle = std::nullopt) {
        HostServices services;
        services.shotSize = {540, 960};
        HostApp::Hooks hooks;
        hooks.onFrameCap = [&] {
            // The battle's player stands still while the screens are walked.
            if (BattleAutoplay* autoplay = BattleAutoplay::instance()) autoplay->setEnabled(false);
            walk();
            return false;
        };
        const auto registerScenes = [battle]() -> std::string {
            std::vector<std::string> errors;
            if (!Quorin::GameScenes::loadContent(errors)) return {};
            std::string first = Quorin::GameScenes::registerAll();
            Quorin::BattleScene::registerScene();
            if (battle) first = BattleAutoplay::registerBootScene({*battle, std::nullopt, 7});
            return first;
        };
        if (!battle) {
            // The first run on a fresh folder ends on the story; the next one enters the lobby.
            options.frames = 1500;
            ASSERT_EQ(HostApp(options).run(registerScenes, services), 0);
            engine::Runtime::reset();
            engine::Application::reset();
        }
        options.frames = battle ? 900 : 1500;
        ASSERT_EQ(HostApp(options).run(registerScenes, services, hooks), 0);
    }

    // Opens every registered popup as the hub does, one after another, and notes the faults.
    static std::vector<std::string> walkPopups(std::size_t& walked) {
        std::vector<std::string> faults;
        Quorin::CanvasGlobal* hub = Quorin::CanvasGlobal::instance();
        if (!hub) return {"no popup hub"};
        const std::vector<std::string> paths =
            engine::TemplateStore::pathsIn(std::string(Quorin::CanvasGlobal::kFolderPopup));
        for (const std::string& path : paths) {
            const engine::Handle<SceneObject> stored = engine::TemplateStore::load(path);
            if (!stored) {
                faults.push_back(path + ": not built");
                continue;
            }
            // Alone on the hub's canvas (the battle's own choices are taken away), opened as the
            // hub opens it.
            clearPopups(*hub);
            const engine::Handle<SceneObject> copy = SceneObject::instantiate(*stored, hub->canvasTransform.get());
            if (auto* popup = copy->getComponent<Quorin::Popup>()) popup->Open();
            stepSeconds(1.2f);  // past the opening animations and the cards' slide
            SceneObject* o = copy.get();
            if (!o || !o->activeInHierarchy()) continue;  // a popup with nothing to show closed itself
            ++walked;
            shoot(path + (GcBastovar::instance() ? "-battle" : ""));
            for (const std::string& f : faultsUnder(*o)) faults.push_back(path + ": " + f);
        }
        clearPopups(*hub);
        return faults;
    }

    static void clearPopups(Quorin::CanvasGlobal& hub) {
        for (SceneObject* o : hub.canvasTransform->children())
            if (auto* popup = o->getComponent<Quorin::Popup>()) {
                if (SceneObject* dim = popup->dimBackground()) SceneObject::destroy(dim);
                SceneObject::destroy(o);
            }
        stepSeconds(0.05f);
    }

    fs::path dir;
    HostOptions options;
};

// In the lobby, and again in a battle, where the battle's own choices have something to offer.
TEST_F(TemplateWalk, EveryPopupsControlsCanBeTouchedAndItsTextsFit) {
    for (const std::optional<std::int32_t> battle : {std::optional<std::int32_t>{}, std::optional<std::int32_t>{1}}) {
        SCOPED_TRACE(battle ? "in a battle" : "in the lobby");
        std::size_t walked = 0;
        std::vector<std::string> faults;
        run([&] { faults = walkPopups(walked); }, battle);
        EXPECT_GT(walked, 40u);
        for (const std::string& f : faults) ADD_FAILURE() << f;
        engine::Runtime::reset();
        engine::Application::reset();
    }
}

TEST_F(TemplateWalk, EveryLobbyPagesControlsCanBeTouchedAndItsTextsFit) {
    std::vector<std::string> faults;
    int pages = 0;
    run([&] {
        Quorin::LobbyMainPanel* lobby = Quorin::LobbyMainPanel::instance();
        ASSERT_NE(lobby, nullptr);
        clearPopups(*Quorin::CanvasGlobal::instance());
        for (std::size_t i = 0; i < lobby->pageViews.size(); ++i) {
            lobby->goToPage(static_cast<int>(i));
            stepSeconds(1.0f);
            if (lobby->currentPageIndex() != static_cast<int>(i)) continue;  // locked
            ++pages;
            shoot("page" + std::to_string(i));
            for (const std::string& f : faultsUnder(*lobby->owner()->root()))
                faults.push_back("page " + std::to_string(i) + ": " + f);
        }
    });
    EXPECT_GE(pages, 3);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace host
