// Every screen the game registers, on a phone's 540 × 960 screen with the content loaded: each
// control a finger needs can be reached, and each text a player reads fits its box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Button.h"
#include "Engine/Image.h"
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
#include "Framework/Ui/Dialog.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/ResearchManager.h"
#include "Popup/ILvSoulRitual.h"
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

// Found in draw order: an object before its children, children in sibling order.
template <typename T>
void collect(SceneObject& o, std::vector<T*>& out) {
    if (!o.activeInHierarchy()) return;
    for (std::size_t i = 0; i < o.componentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(o.componentAt(i)); t && t->enabled()) out.push_back(t);
    for (SceneObject* child : o.children()) collect(*child, out);
}

void drawOrder(SceneObject& o, std::map<const SceneObject*, int>& order) {
    order.emplace(&o, static_cast<int>(order.size()));
    for (SceneObject* child : o.children()) drawOrder(*child, order);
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
    std::map<const SceneObject*, int> order;
    drawOrder(root, order);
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
        if (layout.cut) {
            faults.push_back(pathOf(&o) + ": \"" + shown + "\" does not fit its box");
            continue;
        }
        // The ink of the text, placed in its box as drawn, must not lie over a button of another
        // part where a touch reaches that button.
        int inkWidth = 0;
        for (const std::string& line : layout.lines)
            inkWidth = std::max(inkWidth, engine::EstimatedTextMeasure::shared().lineWidth(line, layout.pixelSize));
        const float w = inkWidth / kShotScale, h = layout.height() / kShotScale;
        const int column = static_cast<int>(t->alignment) % 3, row = static_cast<int>(t->alignment) / 3;
        const float x = column == 0 ? r.x : column == 1 ? r.center().x - w / 2 : r.xMax() - w;
        const float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h / 2 : r.y;
        const engine::Rect ink{x, y, w, h};
        for (engine::Button* b : buttons) {
            const SceneObject& bo = *b->owner();
            if (o.isChildOf(&bo) || &o == &bo || order.at(&o) < order.at(&bo)) continue;
            // A clear tap-anywhere area is meant to lie under everything.
            if (const auto* look = bo.getComponent<engine::Image>(); look && look->color.a <= 0) continue;
            const engine::Rect br = engine::uiWorldRect(bo);
            const float left = std::max(ink.x, br.x), right = std::min(ink.xMax(), br.xMax());
            const float bottom = std::max(ink.y, br.y), top = std::min(ink.yMax(), br.yMax());
            if (right - left <= 2 || top - bottom <= 2) continue;
            if (clickHandlerAt({(left + right) / 2, (bottom + top) / 2}) != b) continue;
            faults.push_back(pathOf(&o) + ": \"" + shown + "\" covers " + pathOf(&bo));
        }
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

// Runs `test` in a child process of its own and expects it to pass there: the game's run leaves
// statics (its session, stores and catalogs) that later tests in this process must not inherit.
// What failed is written to standard error, which the parent shows.
void isolated(const std::function<void()>& test) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test();
            std::fflush(nullptr);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

void report(const std::vector<std::string>& faults) {
    for (const std::string& f : faults) {
        ADD_FAILURE() << f;
        std::fprintf(stderr, "%s\n", f.c_str());
    }
}

class TemplateWalk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quorin-template-walk-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        options.dataDir = dir.string();
        options.headless = true;
        before = engine::TemplateStore::pathsIn("");
    }
    void TearDown() override {
        engine::Runtime::reset();
        engine::Application::reset();
        engine::Screen::reset();
        engine::Time::setTimeScale(1);
        // The game's templates, built from its content, are not left to later tests.
        for (const std::string& path : engine::TemplateStore::pathsIn(""))
            if (!std::binary_search(before.begin(), before.end(), path)) engine::TemplateStore::unregister(path);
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
            if (auto* dialog = copy->getComponent<Quorin::Dialog>()) fillLikeTheGame(*dialog);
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

    // The soul ritual's pass notice, the longest of the game's dialogs, with a second button.
    static void fillLikeTheGame(Quorin::Dialog& dialog) {
        using Quorin::ILvSoulRitual;
        const std::string content = ::StringUtility::FormatString(
            ILvSoulRitual::kDialogPassFormat, Quorin::ResearchManager::getSoulRitualPassName(Quorin::RitualType::Dragon));
        if (dialog.textButtonRight)
            dialog.setText(std::string(ILvSoulRitual::kDialogPassTitle), content, "OK", "Cancel", nullptr);
        else
            dialog.setText(std::string(ILvSoulRitual::kDialogPassTitle), content,
                           std::string(ILvSoulRitual::kDialogPassButton), nullptr);
    }

    static void clearPopups(Quorin::CanvasGlobal& hub) {
        for (SceneObject* o : hub.canvasTransform->children())
            if (auto* popup = o->getComponent<Quorin::Popup>()) {
                if (SceneObject* dim = popup->dimBackground()) SceneObject::destroy(dim);
                SceneObject::destroy(o);
            }
        stepSeconds(0.05f);
    }

    void walkLobbyPages();

    fs::path dir;
    HostOptions options;
    std::vector<std::string> before;  // sorted
};

// In the lobby, and again in a battle, where the battle's own choices have something to offer.
TEST_F(TemplateWalk, EveryPopupsControlsCanBeTouchedAndItsTextsFit) {
    isolated([&] {
        for (const std::optional<std::int32_t> battle : {std::optional<std::int32_t>{}, std::optional<std::int32_t>{1}}) {
            std::size_t walked = 0;
            std::vector<std::string> faults;
            run([&] { faults = walkPopups(walked); }, battle);
            if (walked <= 40) faults.push_back("only " + std::to_string(walked) + " popups walked");
            for (std::string& f : faults) f = (battle ? "in a battle: " : "in the lobby: ") + f;
            report(faults);
            engine::Runtime::reset();
            engine::Application::reset();
        }
    });
}

TEST_F(TemplateWalk, EveryLobbyPagesControlsCanBeTouchedAndItsTextsFit) {
    isolated([&] { walkLobbyPages(); });
}

void TemplateWalk::walkLobbyPages() {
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
    if (pages < 3) faults.push_back("only " + std::to_string(pages) + " lobby pages walked");
    report(faults);
}

}  // namespace
}  // namespace host
