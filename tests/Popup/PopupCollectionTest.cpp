/*
 * Registers a few small hero and relic collections, opens the collection popup and reads back the
 * rows and cell texts its panels build. Hero and relic levels live in static level stores and are
 * set before the popup opens, since the rows take their numbers from them. One test follows the
 * level arithmetic, the other the building of each tab's rows on demand.
 */
#include "Popup/PopupCollection.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/SliderText.h"
#include "Popup/ILvCollection.h"
#include "Popup/PanelCollection.h"
#include "Popup/UiCollectionCell.h"
#include "tests/Popup/ProgressionPopupFixture.h"

namespace Quorin::test {
namespace {

// unlockedLevel is what the hero or relic needs for the collection's first level, and levelRange
// is how much more each further level takes. With 1 and 2, the targets run 1, 3, 5.
CollectionCell cell(RewardType type, int id, int unlockedLevel, int levelRange) {
    CollectionCell c(type, 1, id);
    c.unlockedLevel = unlockedLevel;
    c.levelRange = levelRange;
    return c;
}

// The effect text has a placeholder filled from the one value below, which starts at 0 and has an
// increment of 5; at collection level 0 the row reads "Attack +0".
std::shared_ptr<CollectionAsset> collection(int id, std::vector<CollectionCell> cells, int maxLevel = 5) {
    auto c = std::make_shared<CollectionAsset>();
    c->id = id;
    c->displayName = "Set " + std::to_string(id);
    c->maxLevel = maxLevel;
    c->listCell = std::move(cells);
    c->effectIncrement.content = "Attack +{0:0}";
    ValueIncrement v;
    v.value = 0;
    v.incrementValue = 5;
    v.incrementInterval = 1;
    c->effectIncrement.listValue = {v};
    return c;
}

class PopupCollectionTest : public ProgressionPopupTest {
protected:
    void SetUp() override {
        ProgressionPopupTest::SetUp();
        for (int id : {1, 2}) {
            auto h = std::make_shared<HeroAsset>();
            h->id = id;
            h->displayName = "Hero " + std::to_string(id);
            registry.listHero.push_back(h);
        }
        auto r = std::make_shared<RelicAsset>();
        r->id = 1;
        r->displayName = "Relic 1";
        registry.listRelic.push_back(r);
        // Both collections use hero 1, but the second has a single cell and a maximum level of 1,
        // so it can be complete while the first is held back by hero 2.
        registry.listCollectionHero = {
            collection(1, {cell(RewardType::Hero, 1, 1, 5), cell(RewardType::Hero, 2, 3, 5)}),
            collection(2, {cell(RewardType::Hero, 1, 1, 5)}, 1)};
        registry.listCollectionRelic = {collection(101, {cell(RewardType::Relic, 1, 1, 2)})};
        registry.listCollectionCombination = {collection(1001, {cell(RewardType::Relic, 1, 1, 2)})};
    }
    // Yields the popup's static instance, which the tests check for null before they use it.
    PopupCollection* open() {
        hub->showPopup<PopupCollection>();
        step(2);
        return PopupCollection::instance();
    }
    // Keeps the order of the layout's children, so index 0 is the first registered collection. A
    // panel not built yet gives an empty list.
    static std::vector<ILvCollection*> rows(const PanelCollection& panel) {
        std::vector<ILvCollection*> out;
        for (engine::SceneObject* o : panel.layout->children())
            if (auto* r = o->getComponent<ILvCollection>()) out.push_back(r);
        return out;
    }
    // Each text is the current level over the next target, or "MAX" when the collection has no
    // level left.
    static std::vector<std::string> cellTexts(const ILvCollection& row) {
        std::vector<std::string> out;
        for (engine::SceneObject* o : row.cellContainer->children())
            if (auto* c = o->getComponent<UiCollectionCell>()) out.push_back(c->sliderLevel->textProgress->text);
        return out;
    }
};

TEST_F(PopupCollectionTest, ACellBelowItsUnlockLevelHoldsTheCollectionAtZero) {
    // Hero 1 is far past its target, hero 2 is one level short of its unlock level of 3.
    HeroManager::sLevel->setLevel(1, 12);
    HeroManager::sLevel->setLevel(2, 2);
    PopupCollection* popup = open();
    ASSERT_NE(popup, nullptr);
    const std::vector<ILvCollection*> hero = rows(*popup->panelHero);
    ASSERT_EQ(hero.size(), 2u);
    EXPECT_FALSE(hero[0]->nodeUnlocked->isPositive());
    // The weakest cell decides: hero 1 alone would allow more, but hero 2 at 2 of 3 keeps the set
    // at 0. The cells therefore still show the targets of the first level, 1 and 3.
    EXPECT_EQ(hero[0]->textTitle->text, "Set 1  Lv.0/5");
    EXPECT_EQ(hero[0]->textEffect->text, "Attack +0");
    EXPECT_EQ(cellTexts(*hero[0]), (std::vector<std::string>{"12/1", "2/3"}));
    // One hero at its collection's last level: nothing more to reach.
    EXPECT_TRUE(hero[1]->nodeUnlocked->isPositive());
    // A collection with a single cell is titled after its hero or relic, not after its own
    // displayName "Set 2".
    EXPECT_EQ(hero[1]->textTitle->text, "Hero 1 Collection  Lv.1/1");
    EXPECT_EQ(cellTexts(*hero[1]), (std::vector<std::string>{"MAX"}));
}

TEST_F(PopupCollectionTest, TabsBuildTheirRowsOnTheirFirstSelection) {
    RelicManager::sLevel->setLevel(1, 3);
    PopupCollection* popup = open();
    ASSERT_NE(popup, nullptr);
    // The hero tab is selected and built by opening the popup, without a click.
    EXPECT_TRUE(popup->panelHero->isActive());
    EXPECT_TRUE(popup->panelHero->panelRoot->activeSelf());
    EXPECT_FALSE(popup->panelRelic->isBuilt);
    EXPECT_FALSE(popup->panelCombination->isBuilt);
    EXPECT_TRUE(rows(*popup->panelRelic).empty());

    popup->panelRelic->onClick();
    EXPECT_TRUE(popup->panelRelic->isBuilt);
    // Selecting one tab builds that tab alone.
    EXPECT_FALSE(popup->panelCombination->isBuilt);
    EXPECT_FALSE(popup->panelHero->panelRoot->activeSelf());
    EXPECT_FALSE(popup->panelHero->nodeTabSelected->isPositive());
    EXPECT_TRUE(popup->panelRelic->nodeTabSelected->isPositive());
    const std::vector<ILvCollection*> relic = rows(*popup->panelRelic);
    ASSERT_EQ(relic.size(), 1u);
    // Relic level 3 meets the targets 1 and 1 + 2 = 3, hence collection level 2; the next target
    // is 1 + 2 * 2 = 5, shown as "3/5".
    EXPECT_EQ(relic[0]->textTitle->text, "Relic 1 Collection  Lv.2/5");
    EXPECT_EQ(cellTexts(*relic[0]), (std::vector<std::string>{"3/5"}));

    // Leaving the relic tab and coming back must reuse its row; a second build would add another
    // and make the count 2.
    popup->panelHero->onClick();
    popup->panelRelic->onClick();
    EXPECT_EQ(rows(*popup->panelRelic).size(), 1u) << "built once";
}

}  // namespace
}  // namespace Quorin::test
