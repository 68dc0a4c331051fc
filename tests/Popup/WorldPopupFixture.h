#pragma once

#include <memory>
#include <string>

#include "Engine/Application.h"
#include "Engine/Canvas.h"
#include "Engine/SceneManager.h"
#include "Framework/Utility/SceneNames.h"
#include "Helper/DungeonManager.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/PopupTemplates.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {

// The world's popups on a temporary store, with an empty battle scene to enter.
class WorldPopupTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        PopupTemplates::registerAll();
        // Popups live on the hub's canvas, which outlives the scene they were opened in; the screen
        // is the design's, so taps land where a player's would.
        engine::Screen::setSize(1080, 1920);
        engine::SceneObject* canvas = engine::SceneObject::create("Popups", hub->owner()).get();
        canvas->addComponent<engine::Canvas>();
        hub->canvasTransform = canvas;
        engine::SceneManager::registerScene(std::string(SceneNames::battle), [] {});
        GameSession::setStageId(0, 0);
        startStores();
    }
    void TearDown() override {
        GameSession::setStageId(0, 0);
        dungeons.reset();
        engine::Screen::reset();
        StoreTest::TearDown();
    }
    void startStores() {
        StaminaStore::init();
        StageProgress::init();
        dungeons = std::make_unique<DungeonManager>();
        dungeons->init();
        dungeons->lateInit();
    }
    void restartStores() {
        restart();
        startStores();
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 120) + 1); }
    bool battleLoaded() const {
        return engine::SceneManager::activeSceneName() == std::string(SceneNames::battle);
    }

    std::unique_ptr<DungeonManager> dungeons;
};

}  // namespace Quorin::test
