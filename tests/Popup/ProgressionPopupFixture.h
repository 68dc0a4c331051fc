#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Engine/Canvas.h"
#include "Engine/SceneObject.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/TowerManager.h"
#include "Popup/PopupTemplates.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {

// The research, ritual, tower and collection screens on a temporary store, over a small content
// registry that each test fills, with the hero, relic and tower stores started.
class ProgressionPopupTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        PopupTemplates::registerAll();
        engine::Screen::setSize(1080, 1920);
        engine::SceneObject* canvas = engine::SceneObject::create("Popups", hub->owner()).get();
        canvas->addComponent<engine::Canvas>();
        hub->canvasTransform = canvas;
        PurchaseManager::init();
        startStores();
    }
    void TearDown() override {
        towers.reset();
        relics.reset();
        heroes.reset();
        engine::Screen::reset();
        StoreTest::TearDown();
    }
    void startStores() {
        heroes = std::make_unique<HeroManager>();
        heroes->init();
        relics = std::make_unique<RelicManager>();
        relics->init();
        relics->lateInit();
        towers = std::make_unique<TowerManager>();
        towers->init();
    }
    void restartStores() {
        restart();
        startStores();
    }
    // A store product of that type, so that a pass or tower can be bought and its mark read.
    void addProduct(PackageType type, const std::string& pid, int hundredths) {
        auto package = std::make_shared<ProductPackageAsset>();
        package->packageType = type;
        package->packagePricing.priceCurrency = PriceCurrency::Iap;
        package->packagePricing.pid = pid;
        package->packagePricing.price = hundredths;
        registry.listProductPackage.push_back(package);
    }

    PersistenceAsset registry;
    std::unique_ptr<HeroManager> heroes;
    std::unique_ptr<RelicManager> relics;
    std::unique_ptr<TowerManager> towers;
};

}  // namespace Quorin::test
