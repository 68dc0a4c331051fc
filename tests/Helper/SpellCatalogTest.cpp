/*
 * Checks the spell catalog's lookups, names, icons, descriptions and draw weights against a
 * registry of four made-up spells. The fixture fills the registry and then calls lateInit, which
 * groups the spells and gives each level upgrade its spell's id, so the registry has to be
 * complete first. Icon checks add a player whose directors carry learned levels, or a battle
 * holder that supplies the looks of trainings. One test runs outside the fixture to cover the
 * catalog with no registry.
 */
#include "Helper/SpellCatalog.h"

#include <gtest/gtest.h>

#include <set>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Helper/IngameResourceHolder.h"
#include "Game/PlayerMain.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

// Derives both icon paths from the name, so "Axe" gives icons/Axe and icons/Axe_awakened. The six
// level upgrades start without a spell id, which leaves lateInit to fill it in.
std::shared_ptr<SpellAsset> spell(SpellId id, SpellGroup group, SpellClass spellClass, std::string name) {
    auto s = std::make_shared<SpellAsset>();
    s->spellId = id;
    s->spellGroup = group;
    s->spellClass = spellClass;
    s->icon = "icons/" + name;
    s->iconAwakening = "icons/" + name + "_awakened";
    // The name is moved last because both icon paths above still read it.
    s->displayName = std::move(name);
    s->listUpgradeAsset.resize(6);
    return s;
}

class SpellCatalogTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Scripted draws outlive a test unless cleared, so they are dropped both here and in
        // TearDown.
        engine::Random::clearScript();
        // The last entry repeats the Fireball id in another group. It shows that a lookup by id
        // stops at the first match while grouping still takes every entry.
        registry.listSpellAsset = {
            spell(SpellId::Fireball, SpellGroup::FireBall, SpellClass::Magic, "Fireball"),
            spell(SpellId::Axe, SpellGroup::Axe, SpellClass::Physic, "Axe"),
            spell(SpellId::SuperFireball, SpellGroup::FireBall, SpellClass::Chaos, "Super Fireball"),
            spell(SpellId::Fireball, SpellGroup::Laser, SpellClass::Nature, "Second Fireball"),
        };
        SpellCatalog::lateInit();
    }
    void TearDown() override {
        engine::Random::clearScript();
        EngineTest::TearDown();
    }

    // A player that has learned `id` at `level`.
    static PlayerMain* playerWith(SpellId id, int level) {
        Handle<SceneObject> o = SceneObject::create("player");
        auto* player = o->addComponent<PlayerMain>();
        Handle<SceneObject> d = SceneObject::create("director", o.get());
        auto* director = d->addComponent<CenterPointSpellDirector>();
        // A new director counts as level 1, so reaching level 5 takes four upgrades.
        for (int l = 1; l < level; ++l) director->upgradeLevel();
        player->mapSpellDirector[id] = director;
        return player;
    }

    static IngameResourceHolder* holder() {
        Handle<SceneObject> o = SceneObject::create("holder");
        auto* h = o->addComponent<IngameResourceHolder>();
        // Only Green and Red have entries, which leaves Blue free to stand for a grade without a
        // look.
        h->mapUpgradeGradeIcon = {{GradeColor::Green, "icons/training_green"}, {GradeColor::Red, "icons/training_red"}};
        h->mapSpellTraningName = {{GradeColor::Green, "Basic Training"}, {GradeColor::Red, "Master Training"}};
        return h;
    }

    PersistenceAsset registry;
};

TEST_F(SpellCatalogTest, LateInitGroupsInRegistryOrderAndNamesEveryLevelsSpell) {
    const auto& groups = SpellCatalog::spellsByGroup();
    // Four spells fall into three groups: two in FireBall, one each in Axe and Laser.
    ASSERT_EQ(groups.size(), 3u);
    ASSERT_EQ(groups.at(SpellGroup::FireBall).size(), 2u);
    EXPECT_EQ(groups.at(SpellGroup::FireBall)[0]->spellId, SpellId::Fireball);
    EXPECT_EQ(groups.at(SpellGroup::FireBall)[1]->spellId, SpellId::SuperFireball);
    for (const auto& s : registry.listSpellAsset)
        for (const SpellUpgradeAsset& u : s->listUpgradeAsset) {
            EXPECT_EQ(u.spellId(), s->spellId);
            EXPECT_TRUE(SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(u));
        }
    // An upgrade that never went through lateInit has no spell, so it counts as a training and not
    // as a level upgrade.
    EXPECT_FALSE(SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(SpellUpgradeAsset{}));

    // A second start-up pass rebuilds rather than appending every spell again.
    SpellCatalog::lateInit();
    EXPECT_EQ(SpellCatalog::spellsByGroup().at(SpellGroup::FireBall).size(), 2u);
    EXPECT_EQ(SpellCatalog::buildStringListSpellInGroup(SpellGroup::FireBall), "Fireball, Super Fireball");
    EXPECT_EQ(SpellCatalog::buildStringListSpellInGroup(SpellGroup::Bubble), "");
}

TEST(SpellCatalogWithoutRegistry, FindsNothing) {
    // A plain TEST has no fixture registry. The assertion stops the test if one is still alive,
    // because the empty results below would then prove nothing.
    ASSERT_EQ(PersistenceAsset::instance(), nullptr);
    SpellCatalog::lateInit();
    EXPECT_TRUE(SpellCatalog::spellsByGroup().empty());
    EXPECT_EQ(SpellCatalog::getSpellAsset(SpellId::Fireball), nullptr);
    SpellUpgradeAsset level;
    // With an id set, the icon lookup goes by the spell and not by the grade; no spell is found,
    // so the path is empty.
    level.setSpellId(SpellId::Axe);
    EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(nullptr, level, 0), "");
}

TEST_F(SpellCatalogTest, GetSpellAssetTakesTheFirstWithTheId) {
    // Compares the shared pointers themselves, so the fourth entry, which has the same id, would
    // not pass.
    EXPECT_EQ(SpellCatalog::getSpellAsset(SpellId::Fireball), registry.listSpellAsset[0]);
    EXPECT_EQ(SpellCatalog::getSpellAsset(SpellId::Axe), registry.listSpellAsset[1]);
    EXPECT_EQ(SpellCatalog::getSpellAsset(SpellId::Bubble), nullptr);
}

TEST_F(SpellCatalogTest, UpgradeIconIsAwakenedWhenLevelPlusRangeIsSix) {
    struct Case {
        int level;  // 0: the player lacks the spell
        int range;
        bool awakened;
    };
    // The sum must be exactly six: 5 + 1, 4 + 2 and 6 + 0 give the awakened icon, while 4 + 1 = 5
    // and 6 + 1 = 7 give the ordinary one.
    const Case cases[] = {{5, 1, true}, {4, 1, false}, {6, 0, true}, {6, 1, false}, {4, 2, true}, {0, 1, false}};
    const SpellAsset& axe = *registry.listSpellAsset[1];
    for (const Case& c : cases) {
        // Clears the previous case's objects before the next player is built.
        engine::Runtime::reset();
        // For level 0 the player knows Fireball at level 5 instead. With range 1 that also sums to
        // six, so taking another spell's director would wrongly give the awakened icon.
        PlayerMain* player = c.level ? playerWith(SpellId::Axe, c.level) : playerWith(SpellId::Fireball, 5);
        EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(player, axe, c.range),
                  c.awakened ? "icons/Axe_awakened" : "icons/Axe")
            << c.level << " " << c.range;
        // The same through one of the spell's level upgrades.
        EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(player, axe.listUpgradeAsset[2], c.range),
                  c.awakened ? "icons/Axe_awakened" : "icons/Axe");
    }
    EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(nullptr, axe, 1), "icons/Axe");
}

TEST_F(SpellCatalogTest, ADestroyedDirectorCountsAsNotHavingTheSpell) {
    PlayerMain* player = playerWith(SpellId::Axe, 5);
    // Destroys only the director's object and leaves the Axe entry in the player's map. Level 5
    // with range 1 would give the awakened icon if the entry alone were enough.
    SceneObject::destroy(player->mapSpellDirector[SpellId::Axe]->owner());
    step();
    EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(player, *registry.listSpellAsset[1], 1), "icons/Axe");
}

TEST_F(SpellCatalogTest, TrainingsTakeTheBattleLooksOfTheirGrade) {
    // No spell id is set, so the lookups treat this as a training and go by its grade.
    SpellUpgradeAsset training;
    training.grade = GradeColor::Red;
    training.displayName = "Hot Hands";
    EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(nullptr, training, 0), "");  // no battle holder
    EXPECT_EQ(SpellCatalog::getNameSpellTraing(training), "");

    // The returned pointer is not needed: the catalog finds the holder by itself once it exists,
    // and the same calls that gave empty strings now give its entries.
    holder();
    EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(nullptr, training, 0), "icons/training_red");
    EXPECT_EQ(SpellCatalog::getNameSpellTraing(training), "Master Training");
    EXPECT_EQ(SpellCatalog::getDisplayNameSpellTraining(training), "Master Training Hot Hands");
    training.grade = GradeColor::Blue;  // no entry for the grade
    EXPECT_EQ(SpellCatalog::getSpellUpgradeIcon(nullptr, training, 0), "");
}

TEST_F(SpellCatalogTest, ClassAndStatNames) {
    // The value 9 lies outside the enumeration and must give an empty name.
    const std::pair<SpellClass, const char*> classes[] = {{SpellClass::None, "None"},     {SpellClass::Magic, "Magic"},
                                                          {SpellClass::Chaos, "Chaos"},   {SpellClass::Nature, "Nature"},
                                                          {SpellClass::Physic, "Physic"}, {static_cast<SpellClass>(9), ""}};
    for (const auto& [c, name] : classes) EXPECT_EQ(SpellCatalog::getSpellClassName(c), name);
    EXPECT_EQ(SpellCatalog::getSpellClassName(*registry.listSpellAsset[2]), "Chaos");

    EXPECT_EQ(SpellCatalog::getSpellStatName(SpellStatType::None), "");
    // 12 and -1 lie just outside the named stats 1 to 11 and zero, so both ends of the range are
    // checked.
    EXPECT_EQ(SpellCatalog::getSpellStatName(static_cast<SpellStatType>(12)), "");
    EXPECT_EQ(SpellCatalog::getSpellStatName(static_cast<SpellStatType>(-1)), "");
    // A set drops duplicates, so a size of 11 shows that no two stats share a name.
    std::set<std::string> names;
    for (int n = 1; n <= 11; ++n) {
        const std::string name = SpellCatalog::getSpellStatName(static_cast<SpellStatType>(n));
        EXPECT_FALSE(name.empty()) << n;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(SpellCatalog::getSpellStatName(SpellStatType::CritRate), "Crit Rate");
}

TEST_F(SpellCatalogTest, DescriptionsFillTheirValues) {
    SpellUpgradeAsset training;
    training.affectedGroup = SpellGroup::FireBall;
    training.description = "Damage +{0:0.#}%, {1} more";
    // The flag marks a value shown as a percentage: 0.125 becomes 12.5, while the percent sign
    // comes from the description itself. The unflagged 3 is shown unchanged.
    training.listValue = {ValueFormation(0.125f, true), ValueFormation(3, false)};
    EXPECT_EQ(SpellCatalog::getSpellTrainingDescription(training),
              "<color=#FFD34E>Fireball, Super Fireball</color>\nDamage +12.5%, 3 more");
    training.listValue.pop_back();  // fewer values than places: the description stands as written
    EXPECT_EQ(SpellCatalog::getSpellTrainingDescription(training),
              "<color=#FFD34E>Fireball, Super Fireball</color>\nDamage +{0:0.#}%, {1} more");

    SpellUpgradeAsset level;
    // A level upgrade fills its places from value1 to value3 instead of a list, and its text has
    // no coloured line of group spells.
    level.description = "{0} damage, {1} blades every {2}s";
    level.value1 = 1.5f;
    level.value2 = 2;
    level.value3 = 0.25f;
    EXPECT_EQ(SpellCatalog::getSpellLevelUpgradeDescription(level), "1.5 damage, 2 blades every 0.25s");
}

TEST_F(SpellCatalogTest, SellPricesByLevel) {
    EXPECT_EQ(SpellCatalog::spellSellPrices[0], 10);
    EXPECT_EQ(SpellCatalog::spellSellPrices[2], 40);
    EXPECT_EQ(SpellCatalog::spellSellPrices[5], 150);
}

TEST_F(SpellCatalogTest, TrainingWeightsByGrade) {
    // Only Green, Blue, Purple and Red are made rarer; the other grades, and the 7 outside the
    // enumeration, weigh 1.
    const std::pair<GradeColor, float> rates[] = {
        {GradeColor::None, 1},  {GradeColor::White, 1}, {GradeColor::Green, 0.8f}, {GradeColor::Blue, 0.5f},
        {GradeColor::Purple, 0.3f}, {GradeColor::Red, 0.1f}, {GradeColor::Cyan, 1}, {static_cast<GradeColor>(7), 1},
    };
    for (const auto& [grade, rate] : rates) EXPECT_EQ(SpellCatalog::getSpellTrainingDropRateByGrade(grade), rate);
}

TEST_F(SpellCatalogTest, TrainingWeightsDecideTheDraws) {
    // The level-up choice's list: Green 0.8, Red 0.1, Cyan 1, total 1.9; one float draw per card.
    WeightedRandomizer<GradeColor> list;
    for (GradeColor g : {GradeColor::Green, GradeColor::Red, GradeColor::Cyan})
        list.Add(g, SpellCatalog::getSpellTrainingDropRateByGrade(g));
    // A draw is matched against running totals in the order of adding: Green ends at 0.8 / 1.9,
    // about 0.421, Red at 0.9 / 1.9, about 0.474, and Cyan takes the rest.
    const float greenEnd = 0.8f / 1.9f, redEnd = 0.9f / 1.9f;
    // Apart from the two ends, the values lie just below and just above each boundary. A draw of
    // exactly 1 must still give the last entry, Cyan.
    engine::Random::scriptFloats({0, greenEnd * 0.999f, greenEnd * 1.001f, redEnd * 0.999f, redEnd * 1.001f, 1});
    // Zeroed here so the total of six counts only the draws below, one for each call.
    engine::Random::resetDrawCount();
    const GradeColor expected[] = {GradeColor::Green, GradeColor::Green, GradeColor::Red,
                                   GradeColor::Red,   GradeColor::Cyan,  GradeColor::Cyan};
    for (GradeColor e : expected) EXPECT_EQ(list.getRandomObject(), e);
    EXPECT_EQ(engine::Random::drawCount(), 6u);
}

}  // namespace
}  // namespace Quorin
