/*
 * Taps through the Research and World pages of the lobby and checks which popups open and what
 * they list. SetUp() loads the real content pack and starts the managers; each test then builds
 * the lobby, lets it settle and finds its page. From there tap() sends a click to a named object's
 * place on screen, the hub is asked for the popup expected, and closeShown() clears it away before
 * the next tap.
 */
#include "Meta/ResearchPageLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/ContentFiles.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Game/Lobby/UiCurrentPickTower.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/ResearchManager.h"
#include "Helper/TowerManager.h"
#include "Popup/PopupCollection.h"
#include "Popup/PopupResearchHero.h"
#include "Popup/PopupResearchSpell.h"
#include "Popup/PopupSoulRitual.h"
#include "Popup/PopupTotalRitualEffect.h"
#include "Popup/PopupTower.h"
#include "tests/Game/Lobby/LobbyFixture.h"

namespace Quorin::test {
namespace {

// The lobby over the real content pack, its screens reached by taps where a player taps.
class ResearchPageLayoutTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The content root must be set before load() reads from it, and the managers start after
        // the load. If it fails, the assertion leaves SetUp() before any of them is started.
        engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
        std::vector<engine::JsonError> errors;
        ASSERT_TRUE(registry.load(errors));
        PurchaseManager::init();
        heroes.init();
        relics.init();
        relics.lateInit();
        towers.init();
    }
    // Taps the centre of the named object under `root`, then lets popups open.
    void tap(engine::SceneObject* root, const std::string& path) {
        engine::SceneObject* target = root->findChild(path);
        // A failed assertion here leaves only this helper and the test runs on, so the popup check
        // after each tap still matters.
        ASSERT_NE(target, nullptr) << path;
        engine::Input::click(centreOf(*target));
        step(3);
    }
    engine::SceneObject* page(int index) const { return panel->pageViews[static_cast<std::size_t>(index)]->owner(); }
    // Takes the result of shownPopup() as it is: null means that the tap opened no popup of that
    // type, and the test fails here. The steps let the close finish before the next tap.
    void closeShown(Popup* popup) {
        ASSERT_NE(popup, nullptr);
        popup->Close();
        step(3);
    }
    // Declared before the managers, so it is destroyed after them.
    PersistenceAsset registry;
    HeroManager heroes;
    RelicManager relics;
    TowerManager towers;
};

TEST_F(ResearchPageLayoutTest, TheResearchPageOpensBothTreesTheSummaryAndTheOpenRituals) {
    build(2);
    panel->goToPage(LobbyMainPanel::PAGE_RESEARCH_INDEX);
    settle();
    engine::SceneObject* research = page(LobbyMainPanel::PAGE_RESEARCH_INDEX);

    tap(research, "ResearchHero/Button");
    closeShown(hub->shownPopup<PopupResearchHero>());
    tap(research, "ResearchSpell/Button");
    closeShown(hub->shownPopup<PopupResearchSpell>());
    tap(research, "TotalRitualEffect/Button");
    closeShown(hub->shownPopup<PopupTotalRitualEffect>());

    tap(research, "Ritual/Button");  // the first is Mage, always open
    PopupSoulRitual* mage = hub->shownPopup<PopupSoulRitual>();
    ASSERT_NE(mage, nullptr);
    EXPECT_EQ(mage->listRows.size(), 20u);
    closeShown(mage);
    const std::vector<engine::SceneObject*> rituals = [&] {
        std::vector<engine::SceneObject*> out;
        // The rituals share one name, so a path lookup cannot tell them apart. Collecting the
        // children in order puts Mage at index 0 and Dragon at index 1.
        for (engine::SceneObject* o : research->children())
            if (o->name() == "Ritual") out.push_back(o);
        return out;
    }();
    ASSERT_EQ(rituals.size(), 4u);
    // Mage's popup was closed above, so a null result after this click means that the click opened
    // no ritual.
    engine::Input::click(centreOf(*rituals[1]));
    step(3);
    EXPECT_EQ(hub->shownPopup<PopupSoulRitual>(), nullptr) << "Dragon waits for Mage's last level";
}

TEST_F(ResearchPageLayoutTest, TheWorldPageShowsThePickedTowerAndOpensTowersAndCollections) {
    build(0);
    settle();
    engine::SceneObject* world = page(LobbyMainPanel::PAGE_WORLD_INDEX);
    auto* current = world->findChild("CurrentTower")->getComponent<UiCurrentPickTower>();
    // The test picks no tower itself, so tower 1 and its model come from the starting state.
    EXPECT_EQ(current->shownTowerId, 1);
    ASSERT_NE(current->model.get(), nullptr);

    tap(world, "Towers/Button");
    PopupTower* towerPopup = hub->shownPopup<PopupTower>();
    ASSERT_NE(towerPopup, nullptr);
    // The expected count comes from the loaded registry, so towers added to the content pack do
    // not break the test.
    EXPECT_EQ(towerPopup->listRows.size(), registry.listTower.size());
    closeShown(towerPopup);

    tap(world, "Collection/Button");
    ASSERT_NE(hub->shownPopup<PopupCollection>(), nullptr);
}

}  // namespace
}  // namespace Quorin::test
