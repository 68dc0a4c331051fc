/*
 * Checks the hero research tree and its detail popup: the order in which nodes open, what a
 * research costs and that a failed one leaves nothing behind. SetUp puts a five-node tree into the
 * registry before opening the tree popup, and the helpers go the player's way, from a node's click
 * to the detail popup and its research button. The helpers count nodes from 0 in list order, while
 * ResearchManager counts from 1, so index 0 is node 1.
 */
#include "Popup/PopupTraitResearch.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/PrefStore.h"
#include "Engine/Text.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ItemNode.h"
#include "Helper/ResearchManager.h"
#include "Popup/ILvTraitResearch.h"
#include "Popup/PopupResearchDetail.h"
#include "Popup/PopupResearchHero.h"
#include "tests/Popup/ProgressionPopupFixture.h"

namespace Quorin::test {
namespace {

// The serial flag sits on the parent and rules its children: they open one after another instead
// of together.
ResearchAsset node(int price, std::vector<ResearchAsset> children = {}, bool serial = false) {
    ResearchAsset a;
    a.buffFormation = BuffFormation(BuffType::HeroAttackValue, 5, false);
    a.pricing.priceCurrency = PriceCurrency::Gold;
    a.pricing.price = price;
    a.isListSerial = serial;
    a.listChildAsset = std::move(children);
    return a;
}

// Root 1; its serial child 2 with children 3 and 4 (serial); root's second child 5.
class PopupTraitResearchTest : public ProgressionPopupTest {
protected:
    void SetUp() override {
        ProgressionPopupTest::SetUp();
        // Pre-order numbering makes node n cost n × 100 gold. The root is not serial, so nodes 2
        // and 5 open together; node 2 is, so 4 has to wait for 3.
        registry.researchHeroRootAsset = node(100, {node(200, {node(300), node(400)}, true), node(500)});
        hub->showPopupResearchHero();
        step(2);
        tree = hub->shownPopup<PopupResearchHero>();
        ASSERT_NE(tree, nullptr);
    }
    // The views in list order, which is the tree's pre-order.
    std::vector<ILvTraitResearch*> nodes() const {
        // Gathered afresh on each call, because a research rebuilds the tree.
        std::vector<ILvTraitResearch*> out;
        for (engine::SceneObject* o : tree->layout->children())
            if (auto* n = o->getComponent<ILvTraitResearch>()) out.push_back(n);
        return out;
    }
    std::vector<bool> researchable() const {
        std::vector<bool> out;
        // framePrepare marks a node that can be researched now; it goes off again once the node is
        // researched.
        for (ILvTraitResearch* n : nodes()) out.push_back(n->framePrepare->activeSelf());
        return out;
    }
    PopupResearchDetail* openDetail(int index) {
        nodes()[static_cast<std::size_t>(index)]->onClick();
        step(2);
        return hub->shownPopup<PopupResearchDetail>();
    }
    void research(int index) {
        PopupResearchDetail* detail = openDetail(index);
        // A fatal assertion leaves just this helper, so the calling test goes on to its own
        // checks.
        ASSERT_NE(detail, nullptr);
        detail->onClickButtonResearch();
        detail->Close();
        step(2);
    }

    PopupTraitResearch* tree = nullptr;
};

TEST_F(PopupTraitResearchTest, NodesAreNumberedInPreOrderAndSerialChildrenOpenOneAfterAnother) {
    std::vector<int> ids;
    for (ILvTraitResearch* n : nodes()) ids.push_back(n->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_GT(nodes()[2]->body->anchoredPosition().x, nodes()[1]->body->anchoredPosition().x) << "indented by depth";

    // Gold for the whole tree, which costs 1500, so that the tree's order alone decides what is
    // open.
    GoldCurrency::setValue(100000, true);
    EXPECT_EQ(researchable(), (std::vector<bool>{true, false, false, false, false}));
    research(0);
    EXPECT_EQ(researchable(), (std::vector<bool>{false, true, false, false, true}));
    research(1);
    EXPECT_EQ(researchable(), (std::vector<bool>{false, false, true, false, true})) << "node 4 waits for node 3";
    research(2);
    EXPECT_EQ(researchable(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(GoldCurrency::value(), 100000 - 100 - 200 - 300);
    EXPECT_EQ(nodes().size(), 5u) << "rebuilt in place";
    EXPECT_TRUE(nodes()[0]->nodeBgActive->isPositive());
    EXPECT_FALSE(nodes()[0]->coverLocked->activeSelf());
}

TEST_F(PopupTraitResearchTest, TheDetailSellsOnlyAResearchableNodeAndOnlyOnce) {
    GoldCurrency::setValue(1000, true);
    // Node 2 costs 200 and the player has 1000, so it is the unresearched root that blocks the
    // sale, not the price.
    PopupResearchDetail* locked = openDetail(1);
    EXPECT_TRUE(locked->CoverLocked->activeSelf());
    EXPECT_TRUE(locked->textInfor->owner()->activeSelf());
    EXPECT_FALSE(locked->nodeButtonResearch->itemPositive->activeSelf());
    EXPECT_FALSE(locked->nodeButtonResearch->itemNegative->activeSelf());
    locked->onClickButtonResearch();
    EXPECT_FALSE(ResearchManager::isTraitResearchUnlocked(ResearchType::Hero, 2));
    locked->Close();
    step(2);

    PopupResearchDetail* detail = openDetail(0);
    EXPECT_EQ(detail->textPrice->text, "100");
    EXPECT_TRUE(detail->currencyGold->activeSelf());
    EXPECT_FALSE(detail->currencyMagicRune->activeSelf());
    EXPECT_TRUE(detail->nodeButtonResearch->isPositive());
    detail->onClickButtonResearch();
    EXPECT_FALSE(detail->nodeButtonResearch->isPositive());
    detail->onClickButtonResearch();  // already researched: not charged again
    EXPECT_EQ(GoldCurrency::value(), 900);
}

TEST_F(PopupTraitResearchTest, ShortOfGoldOrAFailedWriteBuysNothing) {
    GoldCurrency::setValue(99, true);
    openDetail(0)->onClickButtonResearch();
    EXPECT_FALSE(ResearchManager::isTraitResearchUnlocked(ResearchType::Hero, 1));
    EXPECT_EQ(GoldCurrency::value(), 99);
    EXPECT_FALSE(toasts().empty()) << "the shortfall is told";

    // The detail popup from the first try is still open; its button is pressed again, now with
    // exactly the price in hand.
    GoldCurrency::setValue(100, true);
    {
        // The refused key is the mark of node 1; after the restart the charge must be missing from
        // the store as well.
        RefusedKey refused(store.file(), "Research_Hero_1");
        hub->shownPopup<PopupResearchDetail>()->onClickButtonResearch();
    }
    restartStores();
    EXPECT_FALSE(ResearchManager::isTraitResearchUnlocked(ResearchType::Hero, 1));
    EXPECT_EQ(GoldCurrency::value(), 100) << "the charge and the research are one commit";
}

}  // namespace
}  // namespace Quorin::test
