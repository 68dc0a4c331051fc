/*
 * Checks how saved research progress and authored content combine into one buff. Progress, meaning
 * researched tree nodes, ritual items and claimed chests, is set through ResearchManager's static
 * functions and kept in a temporary preference store, while trees, ritual lists and packages are
 * placed in the fixture's registry. buildResearchBuff brings the two together, so most tests fill
 * both sides and compare the sums. Others cover the order in which rituals open, passes,
 * persistence and icons.
 */
#include "Helper/ResearchManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Helper/LobbyResourceHolder.h"
#include "Helper/SpellCatalog.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

// Children are passed inside the call, so a whole tree can be written as one expression, with its
// nodes in the same order in which they are numbered.
ResearchAsset node(BuffType type, float value, std::vector<ResearchAsset> children = {}) {
    ResearchAsset a;
    a.buffFormation = BuffFormation(type, value, false);
    a.listChildAsset = std::move(children);
    return a;
}

SoulRitualAsset ritualItem(BuffType type, float value) {
    SoulRitualAsset a;
    a.buffFormation = BuffFormation(type, value, false);
    return a;
}

// Each ritual's item n gives n flat hero attack, in a ritual of its full length.
ListSoulRitualAsset ritualList(int count) {
    // The items give 1, 2, 3 and so on, so the total tells how many were applied: three give 6,
    // five give 15 and all twenty give 210.
    ListSoulRitualAsset list;
    for (int n = 1; n <= count; ++n) list.listAsset.push_back(ritualItem(BuffType::HeroAttackValue, float(n)));
    return list;
}

// Opens a fresh preference store for each test, inside the engine's own set-up and tear-down. No
// manager object is needed, as ResearchManager is used through static calls alone.
class ResearchManagerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefs = std::make_unique<test::TempPrefStore>();
        PurchaseManager::init();
    }
    void TearDown() override {
        prefs.reset();
        // This flag is static and outlives the fixture, so it is put back to keep it from reaching
        // the next test.
        PurchaseManager::isPurchasedNoAds = false;
        EngineTest::TearDown();
    }

    std::unique_ptr<test::TempPrefStore> prefs;
    PersistenceAsset registry;
};

TEST_F(ResearchManagerTest, TreeNodesAreNumberedInPreOrderAndCountWhateverTheirParent) {
    // Root 1 (attack 1), first child 2 (attack 10), its child 3 (rerolls), second child 4 (coins).
    registry.researchHeroRootAsset =
        node(BuffType::HeroAttackValue, 1,
             {node(BuffType::HeroAttackValue, 10, {node(BuffType::RerollCount, 2)}), node(BuffType::StartCoin, 7)});
    // The spell tree counts from 1 again: its node 1 is researched under its own name.
    registry.researchSpellRootAsset = node(BuffType::CoinGainRate, 0.25f);

    // Nodes 3 and 4 are researched while their parents 2 and 1 are not; both must still count.
    ResearchManager::setTraitResearchUnlocked(ResearchType::Hero, 3);
    ResearchManager::setTraitResearchUnlocked(ResearchType::Hero, 4);
    ResearchManager::setTraitResearchUnlocked(ResearchType::Spell, 1);
    OutOfBattleBuffs b = ResearchManager::buildResearchBuff();
    EXPECT_EQ(b.heroAttack().value(), 0);  // nodes 1 and 2 are not researched
    EXPECT_EQ(b.rerollCountBuff().value(), 2);
    EXPECT_EQ(b.startCoinBuff().value(), 7);
    EXPECT_FLOAT_EQ(b.startCoinBuff().acquisitionBuff(), 0.25f);

    // Node 2 now adds its 10 while the root's 1 stays out, so the sum is 10 and not 11.
    ResearchManager::setTraitResearchUnlocked(ResearchType::Hero, 2);
    EXPECT_EQ(ResearchManager::buildResearchBuff().heroAttack().value(), 10);
    EXPECT_FALSE(ResearchManager::isTraitResearchUnlocked(ResearchType::Spell, 2));
    // Spell node 1 was researched above, so this shows that the same number in the two trees is
    // stored separately.
    EXPECT_FALSE(ResearchManager::isTraitResearchUnlocked(ResearchType::Hero, 1));
}

TEST_F(ResearchManagerTest, EachBuffTypeAddsItsRawValueToItsPart) {
    struct Case {
        BuffType type;
        float value;
        BuffAffectedTarget target;
    };
    // Each target sets only the field its buff type needs: a class, a group with a stat, or a stat
    // alone.
    BuffAffectedTarget nature;
    nature.affectedClass = SpellClass::Nature;
    BuffAffectedTarget axeRange;
    axeRange.affectedGroup = SpellGroup::Axe;
    axeRange.affectedStat = SpellStatType::Range;
    BuffAffectedTarget pierce;
    pierce.affectedStat = SpellStatType::Penetration;
    // The last two rows, None and a number used as an unknown type, must add nothing. Their value
    // of 100 would stand out in any part it reached.
    const Case cases[] = {
        {BuffType::HeroAttackValue, 5, {}},
        {BuffType::HeroAttackBuff, 0.1f, {}},
        {BuffType::StartCoin, 2.9f, {}},  // truncated: 2 coins
        {BuffType::StartCoin, -1.5f, {}},  // toward zero: -1
        {BuffType::CoinGainRate, 0.05f, {}},
        {BuffType::RerollCount, 1.99f, {}},
        {BuffType::CritRate, 0.02f, {}},
        {BuffType::CritDamage, 0.3f, {}},
        {BuffType::ClassDamage, 0.15f, nature},
        {BuffType::SpellGroupStat, 0.2f, axeRange},
        {BuffType::SpellStat, 2.7f, pierce},
        {BuffType::None, 100, {}},
        {static_cast<BuffType>(11), 100, {}},
    };
    // The root only carries the cases as children and stays unresearched. It takes number 1, so
    // the first case is node 2.
    registry.researchHeroRootAsset = node(BuffType::None, 0);
    for (const Case& c : cases) {
        ResearchAsset child = node(c.type, c.value);
        child.affectedTarget = c.target;
        registry.researchHeroRootAsset.listChildAsset.push_back(child);
    }
    // Thirteen cases make nodes 2 to 14; a new row needs this upper bound raised with it.
    for (int id = 2; id <= 14; ++id) ResearchManager::setTraitResearchUnlocked(ResearchType::Hero, id);

    const OutOfBattleBuffs b = ResearchManager::buildResearchBuff();
    EXPECT_FLOAT_EQ(b.heroAttack().value(), 5);
    EXPECT_FLOAT_EQ(b.heroAttack().buff(), 0.1f);
    EXPECT_EQ(b.startCoinBuff().value(), 2 - 1);
    EXPECT_FLOAT_EQ(b.startCoinBuff().acquisitionBuff(), 0.05f);
    // Rerolls are cut to whole numbers like coins: 1.99 gives 1, not 2.
    EXPECT_EQ(b.rerollCountBuff().value(), 1);
    EXPECT_FLOAT_EQ(b.spellStat().stat().critRate, 0.02f);
    EXPECT_FLOAT_EQ(b.spellStat().stat().critDamage, 0.3f);
    // Penetration is a whole-number stat, so 2.7 counts as 2, while the critical rate and damage
    // above keep their fractions.
    EXPECT_EQ(b.spellStat().stat().penetration, 2);
    EXPECT_FLOAT_EQ(b.classDamage().mapClassDamage().at(SpellClass::Nature), 0.15f);
    EXPECT_FLOAT_EQ(b.groupStat().mapGroupStat().at(SpellGroup::Axe).range, 0.2f);
    // Only the Axe case may create a group entry; the class and plain stat cases must leave this
    // map alone.
    EXPECT_EQ(b.groupStat().mapGroupStat().size(), 1u);

    // A broken content value is held to the int range rather than overflowing.
    registry.researchHeroRootAsset = node(BuffType::StartCoin, 3e10f);
    // The new tree has a single node, number 1, which was not researched until now. The numbers 2
    // to 14 stay saved but match no node any more.
    ResearchManager::setTraitResearchUnlocked(ResearchType::Hero, 1);
    EXPECT_EQ(ResearchManager::buildResearchBuff().startCoinBuff().value(), 2147483647);
}

TEST_F(ResearchManagerTest, RitualsOpenOneAfterAnother) {
    // Mage is open from the start, and each later ritual opens once the one before it is complete:
    // Mage at 20 items, Dragon at 30 and King at 40. The registry holds no ritual lists in this
    // test, so these lengths do not come from the content.
    EXPECT_TRUE(ResearchManager::isSoulRitualUnlocked(RitualType::Mage));
    EXPECT_FALSE(ResearchManager::isSoulRitualUnlocked(RitualType::Dragon));
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Mage, 19);
    EXPECT_FALSE(ResearchManager::isSoulRitualUnlocked(RitualType::Dragon));
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Mage, 20);
    EXPECT_TRUE(ResearchManager::isSoulRitualUnlocked(RitualType::Dragon));
    EXPECT_FALSE(ResearchManager::isSoulRitualUnlocked(RitualType::King));
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Dragon, 30);
    EXPECT_TRUE(ResearchManager::isSoulRitualUnlocked(RitualType::King));
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::King, 39);
    EXPECT_FALSE(ResearchManager::isSoulRitualUnlocked(RitualType::Divine));
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::King, 40);
    EXPECT_TRUE(ResearchManager::isSoulRitualUnlocked(RitualType::Divine));

    // The saved number is the highest item bought, so every item up to and including it counts as
    // unlocked.
    EXPECT_TRUE(ResearchManager::isSoulRitualItemUnlocked(RitualType::King, 40));
    EXPECT_FALSE(ResearchManager::isSoulRitualItemUnlocked(RitualType::King, 41));

    // Numbers on either side of the four rituals, 4 and -1, must be answered with null or false
    // and not used as an index.
    const auto outside = static_cast<RitualType>(4);
    EXPECT_EQ(ResearchManager::getSoulRitualInfo(outside), nullptr);
    EXPECT_FALSE(ResearchManager::isSoulRitualUnlocked(outside));
    EXPECT_FALSE(ResearchManager::isSoulRitualUnlocked(static_cast<RitualType>(-1)));
    // ASSERT and not EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(ResearchManager::getSoulRitualInfo(RitualType::Divine), nullptr);
    EXPECT_EQ(ResearchManager::getSoulRitualInfo(RitualType::Divine)->itemCount, 70);
}

TEST_F(ResearchManagerTest, OnlyBoughtItemsOfOpenRitualsCount) {
    registry.mapListSoulRitualAsset[RitualType::Mage] = ritualList(20);
    registry.mapListSoulRitualAsset[RitualType::Dragon] = ritualList(30);
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Mage, 3);
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Dragon, 5);  // closed: ignored
    EXPECT_FLOAT_EQ(ResearchManager::buildResearchBuff().heroAttack().value(), 1 + 2 + 3);

    // Completing Mage opens Dragon, and the 5 items saved while it was closed now count without
    // being set again: 210 + 15.
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Mage, 20);
    EXPECT_FLOAT_EQ(ResearchManager::buildResearchBuff().heroAttack().value(), 210 + 15);

    // Progress past the content's list (a save from a longer ritual) applies what exists.
    registry.mapListSoulRitualAsset[RitualType::Dragon] = ritualList(2);
    // Dragon's progress still says 5, but its list now has two items, so it adds 1 + 2 = 3.
    EXPECT_FLOAT_EQ(ResearchManager::buildResearchBuff().heroAttack().value(), 210 + 3);
    // Items with the same buff are merged into one line with their total, 210 + 3, and the line
    // ends with a newline.
    EXPECT_EQ(ResearchManager::getStringAllRitualEffect(), "Hero Attack +213\n");
}

TEST_F(ResearchManagerTest, PassesAreTheRitualsOneTimeProducts) {
    EXPECT_EQ(ResearchManager::getPackageTypeFromSoulRitualType(RitualType::Mage), PackageType::SoulRitualMage);
    EXPECT_EQ(ResearchManager::getPackageTypeFromSoulRitualType(RitualType::Divine), PackageType::SoulRitualDivine);
    EXPECT_EQ(ResearchManager::getSoulRitualPassName(RitualType::Dragon), "Dragon Pass");

    EXPECT_FALSE(ResearchManager::isRitualPassPurchased(RitualType::King));  // no package in the content
    auto pass = std::make_shared<ProductPackageAsset>();
    pass->packageType = PackageType::SoulRitualKing;
    pass->packagePricing.priceCurrency = PriceCurrency::Iap;
    pass->packagePricing.pid = "pass.king";
    registry.listProductPackage.push_back(pass);
    // The package now exists, but having it in the content is not the same as having bought it.
    EXPECT_FALSE(ResearchManager::isRitualPassPurchased(RitualType::King));
    // The purchase is recorded under the product id, so the pass is found from the ritual through
    // its package type to the package and its pid.
    PurchaseManager::setPurchasedOneTimeProduct("pass.king");
    EXPECT_TRUE(ResearchManager::isRitualPassPurchased(RitualType::King));
    EXPECT_FALSE(ResearchManager::isRitualPassPurchased(RitualType::Mage));
}

TEST_F(ResearchManagerTest, EverythingSurvivesARestart) {
    ResearchManager::setTraitResearchUnlocked(ResearchType::Spell, 4);
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Mage, 20);
    // Mage was completed just before, so Dragon can also be checked as open after the restart.
    ResearchManager::setSoulRitualMaxIdUnlocked(RitualType::Dragon, 7);
    ResearchManager::setSoulRitualChestClaimed(RitualType::Dragon, 3);
    prefs->reopen();

    EXPECT_TRUE(ResearchManager::isTraitResearchUnlocked(ResearchType::Spell, 4));
    EXPECT_FALSE(ResearchManager::isTraitResearchUnlocked(ResearchType::Hero, 4));
    EXPECT_EQ(ResearchManager::getSoulRitualMaxUnlockedId(RitualType::Dragon), 7);
    EXPECT_TRUE(ResearchManager::isSoulRitualUnlocked(RitualType::Dragon));
    // A claim belongs to one ritual and one chest number. The two checks below change one of these
    // at a time and must find nothing claimed.
    EXPECT_TRUE(ResearchManager::isSoulRitualChestClaimed(RitualType::Dragon, 3));
    EXPECT_FALSE(ResearchManager::isSoulRitualChestClaimed(RitualType::Dragon, 4));
    EXPECT_FALSE(ResearchManager::isSoulRitualChestClaimed(RitualType::Mage, 3));
}

TEST_F(ResearchManagerTest, IconsComeFromTheLobbyHolderAndTheSpellCatalog) {
    SoulRitualAsset nature = ritualItem(BuffType::ClassDamage, 0.1f);
    nature.affectedTarget.affectedClass = SpellClass::Nature;
    const SoulRitualAsset coins = ritualItem(BuffType::StartCoin, 5);
    // Without a holder the icon is an empty string, so callers outside the lobby need no check of
    // their own.
    EXPECT_EQ(ResearchManager::getSoulRitualIcon(coins), "");  // outside the lobby

    auto holderObject = engine::SceneObject::create("holder");
    auto* holder = holderObject->addComponent<LobbyResourceHolder>();
    holder->mapClassIcon[SpellClass::Nature] = "class/nature";
    holder->mapResearchIcon[BuffType::StartCoin] = "research/coin";
    // A general icon for class damage is set as well, to show that the icon of the affected class
    // is preferred: nature expects "class/nature" and not "research/class".
    holder->mapResearchIcon[BuffType::ClassDamage] = "research/class";
    EXPECT_EQ(ResearchManager::getSoulRitualIcon(nature), "class/nature");
    EXPECT_EQ(ResearchManager::getSoulRitualIcon(coins), "research/coin");

    auto axe = std::make_shared<SpellAsset>();
    axe->spellId = SpellId::Axe;
    axe->spellGroup = SpellGroup::Axe;
    axe->icon = "spell/axe";
    registry.listSpellAsset = {axe};
    // The catalog reads the registry's spell list here, so the axe must be listed first.
    SpellCatalog::lateInit();
    ResearchAsset group = node(BuffType::SpellGroupStat, 0.1f);
    group.affectedTarget.affectedGroup = SpellGroup::Axe;
    // A group has no icon of its own here; it shows the one of its spell.
    EXPECT_EQ(ResearchManager::getHeroResearchIcon(group), "spell/axe");
    group.affectedTarget.affectedGroup = SpellGroup::Laser;  // a group without spells
    EXPECT_EQ(ResearchManager::getHeroResearchIcon(group), "");
    ResearchAsset cls = node(BuffType::ClassDamage, 0.1f);
    cls.affectedTarget.affectedClass = SpellClass::Nature;
    EXPECT_EQ(ResearchManager::getHeroResearchIcon(cls), "class/nature");
    EXPECT_EQ(ResearchManager::getHeroResearchIcon(node(BuffType::StartCoin, 1)), "research/coin");
    EXPECT_EQ(ResearchManager::getStringResearchEffect(node(BuffType::StartCoin, 20)), "Starting Coins +20");

    // The catalog is static, so it is emptied again to keep the axe from showing up in later
    // tests.
    registry.listSpellAsset.clear();
    SpellCatalog::lateInit();
}

}  // namespace
}  // namespace Quorin
