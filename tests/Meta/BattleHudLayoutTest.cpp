// The battle scene as built from the content pack, drawn by the software renderer: the HUD keeps to
// the screen at two window shapes, its buttons take clicks, and damage numbers show over the hit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Canvas.h"
#include "Engine/ContentFiles.h"
#include "Engine/Input.h"
#include "Engine/Looks.h"
#include "Engine/PixelCanvas.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneDrawer.h"
#include "Engine/UiHitTest.h"
#include "Game/Bastovar/FloatDamage.h"
#include "Game/Bastovar/FloatDamageDirector.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"
#include "Meta/BattleScene.h"
#include "Meta/TutorialGameplay.h"
#include "Popup/PopupGamePaused.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

class BattleHudLayoutTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
        std::vector<engine::JsonError> errors;
        ASSERT_TRUE(registry.load(errors));
        ASSERT_TRUE(engine::Looks::load("looks.json", errors));
        GameSession::setStageId(1, StageProgress::getStageInfo(0).mapId);
        // A later battle: the first one's tutorial was presented.
        engine::PrefStore::setInt(std::string(TutorialGameplay::kResourceName), 1);
        BattleScene::registerTemplates(registry);
        BattleScene::build();
        battle = SceneObject::findRoot("Battle");
        ASSERT_NE(battle, nullptr);
        hud = battle->findChild("Hud");
        step();
        // The opening's choices wait for the player; the HUD is what this test looks at.
        closeShownPopups();
        step(60);
    }
    void TearDown() override {
        engine::PrefStore::deleteKey(std::string(TutorialGameplay::kResourceName));
        engine::Looks::clear();
        engine::ContentFiles::setRoot("");
        GameSession::setStageId(0, 0);
        HubTest::TearDown();
    }

    void closeShownPopups() {
        SceneObject* under = hub->canvasTransform.get();
        for (std::size_t i = 0; under && i < under->childCount(); ++i)
            if (auto* p = under->child(i)->getComponent<Popup>(); p && p->owner()->activeInHierarchy()) p->Close();
    }
    // The screen a window of `pixels` stands for (the design grown to the window's shape), then a
    // frame so the layout follows it, then the picture.
    void show(engine::Vector2Int pixels, engine::Vector2Int screen) {
        engine::Screen::setSize(screen.x, screen.y);
        engine::Canvas::fitRootsToScreen();
        step();
        picture.resize(pixels.x, pixels.y);
        engine::SceneDrawer(picture).draw();
    }
    engine::Rect pixelRect(const std::string& path) {
        SceneObject* o = hud->findChild(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? engine::SceneDrawer(picture).toPixels(engine::uiWorldRect(*o)) : engine::Rect{};
    }
    engine::Color32 pixelAt(engine::Vector2 p) const {
        return picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    PersistenceAsset registry;
    SceneObject* battle = nullptr;
    SceneObject* hud = nullptr;
    engine::PixelCanvas picture;
};

// The pixel shows the look's colour (over whatever a translucent look covers).
bool shows(engine::Color32 pixel, const char* look) {
    const engine::Color c = engine::Looks::of(look).color;
    const auto near = [](std::uint8_t v, float want) { return std::abs(v - want * 255) < 12; };
    return near(pixel.r, c.r) && near(pixel.g, c.g) && near(pixel.b, c.b);
}

TEST_F(BattleHudLayoutTest, TheHudKeepsToTheScreenEdgesAtTwoWindowShapesAndItsPauseButtonTakesAClick) {
    struct Case {
        engine::Vector2Int pixels, screen;
    };
    const char* top[] = {"Top/Coin", "Top/Gold", "Top/Fate", "Top/Hearts", "Top/EnemyLimit", "Top/WaveProgress/Text",
                         "Top/WaveProgress/Bar"};
    const char* bottom[] = {"Bottom/ActiveSpells/Slot0", "Bottom/ActiveSpells/Slot5", "Bottom/GameSpeed",
                            "Bottom/SpeedBoost", "Bottom/Pause"};
    for (const Case c : {Case{{540, 960}, {1080, 1920}}, Case{{600, 800}, {1440, 1920}}}) {
        SCOPED_TRACE(std::to_string(c.pixels.x) + "x" + std::to_string(c.pixels.y));
        show(c.pixels, c.screen);
        const float w = static_cast<float>(c.pixels.x), h = static_cast<float>(c.pixels.y);
        EXPECT_NEAR(pixelRect("Top").y, 0, 1) << "the top band keeps to the top edge";
        EXPECT_NEAR(pixelRect("Bottom").yMax(), h, 1) << "the bottom band keeps to the bottom edge";
        for (const char* path : top) {
            const engine::Rect r = pixelRect(path);
            EXPECT_TRUE(r.x >= 0 && r.xMax() <= w && r.y >= 0 && r.yMax() <= h * 0.16f) << path;
        }
        for (const char* path : bottom) {
            const engine::Rect r = pixelRect(path);
            EXPECT_TRUE(r.x >= 0 && r.xMax() <= w && r.y >= h * 0.8f && r.yMax() <= h) << path;
        }
        // Drawn in their looks: the coin icon, an empty slot's frame, the pause button.
        EXPECT_TRUE(shows(pixelAt(pixelRect("Top/Coin/Icon").center()), "HudCoin"));
        const engine::Rect pauseRect = pixelRect("Bottom/Pause");
        EXPECT_TRUE(shows(pixelAt({pauseRect.x + pauseRect.width * 0.15f, pauseRect.center().y}), "HudButtonPause"));

        // A click at the pause button's centre (screen space) opens the pause screen.
        SceneObject* pause = hud->findChild("Bottom/Pause");
        const engine::Vector2 centre = engine::uiWorldRect(*pause).center();
        SceneObject* target = engine::UiHitTest::topmostTarget(centre);
        ASSERT_TRUE(target == pause || (target && target->isChildOf(pause)));
        engine::Input::click(centre);
        step(2);
        auto* paused = hub->shownPopup<PopupGamePaused>();
        ASSERT_NE(paused, nullptr);
        EXPECT_TRUE(GcBastovar::instance()->isPaused());
        paused->resumeGame();
        step(60);
        EXPECT_FALSE(GcBastovar::instance()->isPaused());
    }
}

TEST_F(BattleHudLayoutTest, ADamageNumberShowsOverTheEnemyItHitsAtEitherWindowShape) {
    for (const engine::Vector2Int screen : {engine::Vector2Int{1080, 1920}, engine::Vector2Int{1440, 1920}}) {
        show({screen.x / 2, screen.y / 2}, screen);
        const engine::Vector3 hit{1.5f, -2, 0};
        FloatDamage* number = FloatDamageDirector::instance()->showDamage(hit, HitDamage::make(100, SpellClass::None));
        ASSERT_NE(number, nullptr);
        step();
        // The normal number's lift, stacked by none or a few numbers before it.
        const engine::Vector2 want = engine::Camera::main()->worldToScreenPoint({hit.x, hit.y + 0.5f, 0});
        const engine::Vector2 got = engine::uiWorldRect(*number->owner()).center();
        EXPECT_NEAR(got.x, want.x, 1);
        EXPECT_NEAR(got.y, want.y, 0.1f * engine::Camera::main()->pixelsPerUnit());
    }
}

}  // namespace
}  // namespace Quorin::test
