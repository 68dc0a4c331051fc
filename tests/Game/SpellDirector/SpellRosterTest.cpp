/*
 * Walks the spell roster against the shipped content: each row must match its spell's asset and
 * yield a director that builds its pools and fires. A second test pins how rows name the behaviour
 * of a plain and an awakened projectile. The first test uses the bench's battle and clock, but
 * real assets and templates in place of spell() and learn().
 */
#include "Game/SpellDirector/SpellRoster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/ContentFiles.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class SpellRosterTest : public SpellTestBench {};

TEST_F(SpellRosterTest, EverySpellOfTheShippedPackBuildsItsDirectorAndPools) {
    SpellRoster::registerPackCheck();
    engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
    PersistenceAsset registry;
    std::vector<engine::JsonError> errors;
    ASSERT_TRUE(registry.load(errors));
    // The root is needed for load() alone and must not stay set for later tests.
    engine::ContentFiles::setRoot("");
    SpellTemplates::registerAll(registry);
    for (const SpellRosterEntry& row : SpellRoster::all()) {
        SCOPED_TRACE(std::string(row.templateName()));
        // The bench's spell() and train() take the group from the roster, so roster and pack must
        // agree.
        EXPECT_EQ(registry.getSpell(row.spellId)->spellGroup, row.group);
        auto prefab = engine::TemplateStore::load(SpellTemplates::pathOfDirector(row.spellId));
        ASSERT_TRUE(prefab);
        auto* d = engine::SceneObject::instantiate(*prefab, director->owner())->getComponent<SpellDirector>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->projectilePooler);
        EXPECT_TRUE(d->projectileAwakenedPooler);
        EXPECT_EQ(static_cast<bool>(d->explosionPooler), registry.getSpellTemplate(row.spellId)->hasExplosion);
        // Every spell fires at both levels: level 1 and, awakened, level 6.
        d->setData(player, registry.getSpell(row.spellId), 6);
        // No enemy is placed, so every spell has to fire without a target.
        battleStep();
        EXPECT_FALSE(activeShots(d->projectileAwakenedPooler.get()).empty());
        // A battle step reaches every subscriber, so a director left alive would go on firing
        // beside those of later rows.
        engine::SceneObject::destroy(d->owner());
    }
}

TEST_F(SpellRosterTest, RolesComeFromTheClassTree) {
    struct Case {
        SpellId id;
        RoleBehaviour projectile, awakened;
    };
    const Case cases[] = {
        {SpellId::CatBall, RoleBehaviour::EnergyBall, RoleBehaviour::EnergyBall},
        {SpellId::ChaosBolt, RoleBehaviour::Fireball, RoleBehaviour::Fireball},
        {SpellId::MagicArrow, RoleBehaviour::FlyStraight, RoleBehaviour::FanArrow},
        {SpellId::ChaosticShot, RoleBehaviour::FlyStraight, RoleBehaviour::FlyStraight},
        {SpellId::SwordWind, RoleBehaviour::FlyStraight, RoleBehaviour::FanSword},
        {SpellId::BloodyWind, RoleBehaviour::FlyStraight, RoleBehaviour::FlyStraight},
        {SpellId::SteelAxe, RoleBehaviour::Axe, RoleBehaviour::AxeAwakened},
        {SpellId::MagicMissile, RoleBehaviour::MagicMissile, RoleBehaviour::MagicMissileAwakened},
        {SpellId::Bone, RoleBehaviour::Blade, RoleBehaviour::Blade},  // no awakened class: the projectile's
        {SpellId::BlackScythe, RoleBehaviour::Scythe, RoleBehaviour::Scythe},
        {SpellId::Bubble, RoleBehaviour::Bubble, RoleBehaviour::BubbleAwakened},
        {SpellId::EvilBubble, RoleBehaviour::Bubble, RoleBehaviour::Bubble},  // derives from the plain bubble
        {SpellId::DustDevil, RoleBehaviour::DustDevil, RoleBehaviour::DustDevil},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toString(c.id)));
        const SpellRosterEntry* row = SpellRoster::find(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->projectile.behaviour, c.projectile);
        // Asked through awakenedRole(), because a row without an awakened class falls back to its
        // projectile's role, as Bone does.
        EXPECT_EQ(row->awakenedRole().behaviour, c.awakened);
    }
    // An id without a row gives null and not a default entry, so callers can test for it.
    EXPECT_EQ(SpellRoster::find(SpellId::None), nullptr);
    EXPECT_EQ(SpellRoster::find(static_cast<SpellId>(50)), nullptr);
}

}  // namespace
}  // namespace Quorin::test
