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
#include "Engine/SpriteRenderer.h"
#include "Game/Bastovar/StageMap.h"
#include "Game/PlayerMain.h"
#include "Popup/PopupFate.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "Popup/PopupUpgradeSkill.h"
#include "tests/Meta/ContentBattleFixture.h"

namespace Quorin::test {
namespace {

class BattleHudLayoutTest : public ContentBattleTest {
protected:
    void SetUp() override {
        ContentBattleTest::SetUp();
        std::vector<engine::JsonError> errors;
        ASSERT_TRUE(engine::Looks::load("looks.json", errors));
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
        ContentBattleTest::TearDown();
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
    const char* top[] = {"Top/Coin", "Top/Fate", "Top/Hearts", "Top/EnemyLimit", "Top/WaveProgress/Text",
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

// The damage numbers' pools hold their copies from the start, hidden, so that the hits of a busy
// battle make none.
TEST_F(BattleHudLayoutTest, TheDamageNumberPoolsAreFilledWithTheHud) {
    show({540, 960}, {1080, 1920});
    FloatDamageDirector* numbers = FloatDamageDirector::instance();
    for (ObjectPoolerInactive* pool : {numbers->pooler.get(), numbers->poolerCrit.get()}) {
        ASSERT_NE(pool, nullptr);
        EXPECT_GE(pool->pool.size(), 32u);
        for (const auto& copy : pool->pool) EXPECT_FALSE(copy->activeSelf());
    }
    const std::size_t made = numbers->pooler->pool.size();
    for (int i = 0; i < 30; ++i) ASSERT_NE(numbers->showDamage({0, 0, 0}, HitDamage::make(100, SpellClass::None)), nullptr);
    EXPECT_EQ(numbers->pooler->pool.size(), made);
}

// Each number on the top band says what it counts, by its icon or its title, and each price on
// the bottom band shows what it is paid in; the coins show once.
TEST_F(BattleHudLayoutTest, EveryCounterAndPriceShowsWhatItCounts) {
    PlayerMain* player = PlayerMain::instance();
    ASSERT_NE(player, nullptr);
    player->updateCoin(25, false);
    player->updateFateCard(2);
    step();
    const struct {
        const char* value;
        const char* mark;  // the icon's look, or the title's text
        std::string want;
    } cases[] = {
        {"Top/Coin/Value", "Top/Coin/Icon", "HudCoin"},
        {"Top/Fate/Value", "Top/Fate/Icon", "HudFateCard"},
        {"Top/EnemyLimit/Count", "Top/EnemyLimit/Title", "Enemies"},
        {"Bottom/Fate/Price/Value", "Bottom/Fate/Price/Icon", "HudFateCard"},
        {"Bottom/Equipment/Price/Value", "Bottom/Equipment/Price/Icon", "HudCoin"},
        {"Bottom/BuySpell/Price/Value", "Bottom/BuySpell/Price/Icon", "HudCoin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SceneObject* value = hud->findChild(c.value);
        SceneObject* mark = hud->findChild(c.mark);
        ASSERT_TRUE(value && mark);
        EXPECT_FALSE(value->getComponent<engine::Text>()->text.empty());
        if (auto* icon = mark->getComponent<engine::Image>()) EXPECT_EQ(icon->sprite, c.want);
        else EXPECT_EQ(mark->getComponent<engine::Text>()->text, c.want);
    }
    EXPECT_EQ(hud->findChild("Top/Coin/Value")->getComponent<engine::Text>()->text,
              std::to_string(player->currencyCoinInt()));
    EXPECT_EQ(hud->findChild("Top/Fate/Value")->getComponent<engine::Text>()->text, "2");
    EXPECT_EQ(hud->findChild("Top/Gold"), nullptr) << "no second counter of the same coins";
}

// Once the battle has ended, taps on the HUD change nothing: no fate is drawn, no gear or spell
// bought, the speed stays, and no screen opens.
TEST_F(BattleHudLayoutTest, TheHudsButtonsTakeNoClicksOnceTheBattleHasEnded) {
    PlayerMain* player = PlayerMain::instance();
    show({540, 960}, {1080, 1920});
    const auto click = [this](const char* path) {
        SceneObject* o = hud->findChild(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Input::click(engine::uiWorldRect(*o).center());
        step(2);
    };
    click("Bottom/GameSpeed");
    ASSERT_FLOAT_EQ(GameSession::timeScale(), 1.5f) << "the speed button works while the battle runs";
    click("Bottom/GameSpeed");
    click("Bottom/GameSpeed");

    player->updateCoin(500, false);
    player->updateFateCard(1);
    GcBastovar::instance()->endGame(BattleResult::Lose);
    step(2);
    closeShownPopups();
    step(60);
    const int coins = player->currencyCoinInt();
    for (const char* path : {"Bottom/Fate", "Bottom/Equipment", "Bottom/BuySpell", "Bottom/GameSpeed",
                             "Bottom/SpeedBoost", "Bottom/Pause"}) {
        SCOPED_TRACE(path);
        click(path);
        EXPECT_EQ(player->currencyFateCard(), 1);
        EXPECT_EQ(player->currencyCoinInt(), coins);
        EXPECT_FLOAT_EQ(GameSession::timeScale(), 1);
        EXPECT_FALSE(hub->isAlreadyShown<PopupFate>());
        EXPECT_FALSE(hub->isAlreadyShown<PopupGameSpeedBoost>());
        EXPECT_FALSE(hub->isAlreadyShown<PopupGamePaused>());
        EXPECT_FALSE(hub->isAlreadyShown<PopupUpgradeSkill>());
    }
}

// A blast that reaches past the map's edge and up under the top band: nothing of it shows beside
// the map, and the band covers it.
TEST_F(BattleHudLayoutTest, WorldEffectsEndAtTheMapsEdgeAndDrawUnderTheHud) {
    step(300);  // the map has scaled in
    const auto* ground = GcBastovar::instance()->stageMap->owner()->findChild("Ground")->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(ground, nullptr);
    const engine::Vector2 half = ground->size / 2;
    for (const engine::Vector3 at : {engine::Vector3{-half.x, 0, 0}, engine::Vector3{0, half.y, 0}}) {
        auto* blast = SceneObject::create("Blast", battle)->addComponent<engine::SpriteRenderer>();
        blast->sprite = "HudCoin";
        blast->drawMode = engine::SpriteDrawMode::Sliced;
        blast->size = {3, 3};
        blast->owner()->setLocalPosition(at);
    }
    show({540, 960}, {1080, 1920});
    const engine::Camera* camera = engine::Camera::main();
    const engine::SceneDrawer drawer(picture);
    const engine::Vector2 beside = drawer.toPixels(camera->worldToScreenPoint({-half.x - 0.3f, 0.5f, 0}));
    EXPECT_FALSE(shows(pixelAt(beside), "HudCoin")) << "beside the map";
    EXPECT_TRUE(shows(pixelAt(drawer.toPixels(camera->worldToScreenPoint({-half.x + 0.3f, 0.5f, 0}))), "HudCoin"))
        << "on the map";
    const engine::Rect band = pixelRect("Top");
    const engine::Vector2 top = drawer.toPixels(camera->worldToScreenPoint({0.5f, half.y - 0.1f, 0}));
    ASSERT_LT(top.y, band.yMax()) << "the map's top runs under the band";
    EXPECT_TRUE(shows(pixelAt(top), "HudTopPanel")) << "the band covers the blast";
}

}  // namespace
}  // namespace Quorin::test
