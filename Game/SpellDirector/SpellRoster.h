#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Json.h"

namespace Quorin {

struct PersistenceContent;

// How a spell's shots move; each family has its own classes.
enum class SpellFamily : std::uint8_t {
    AimedFlyer,       // straight flyers, fans and axes
    TurningFlyer,     // dragons, returning blades, bubbles, the poison cloud
    SteeringMissile,  // missiles
    RoadTraveller,
    AreaStrike,
    Beam,
};

// The behaviour a role's class takes from its class tree, not from its name.
enum class RoleBehaviour : std::uint8_t {
    None,                  // no class for this role
    FlyStraight,           // aimed flyer with no hit effect
    EnergyBall,            // aimed flyer that stuns unless trained not to
    Fireball,              // aimed flyer that stuns for the training's time
    IceBolt,               // aimed flyer that freezes by chance or slows
    FanArrow,              // fan of 5° steps
    FanSword,              // fan of 27.5° steps
    Axe,                   // 25° steps on the un-normalised vector
    AxeAwakened,           // a full circle on the un-normalised vector
    Missile,               // steering missile that explodes before its end
    MagicMissile,          // steering missile without the explosion
    MagicMissileAwakened,  // homing missile
    Explosion,             // a timed strike dealing plain damage
    // Turning, returning and bouncing flyers.
    Dragon,                // along the companion's turning facing
    Boomerang,             // 15° steps out, back after half its life
    Bubble,                // bounces off walls and enemies
    BubbleAwakened,        // a bubble that freezes by chance
    PoisonCloud,           // a growing straight flyer hitting in pulses
    // Road travellers.
    Blade,                 // spread over the road, sweeping it at the truncated speed
    BladeAwakened,         // a blade that slows by chance
    Scythe,                // a blade at the exact speed
    KnifeAndFork,          // lines up behind the oldest live knife
    Thorns,                // both ways from a random enemy
    RollingStone,          // back from the first enemy, knocking back
    RollingStoneAwakened,  // a stone that also slows
    Spark,                 // forward from a random enemy, stunning when trained
    Tornado,               // forward from a random enemy
    DustDevil,             // a tornado that slows
    // Area and strike spells.
    BlackHole,           // still field pulsing its trigger, slowing on each hit
    Hellfire,            // still field pulsing its trigger, slowing when trained to
    IceField,            // the hellfire's field that also slows by value2 for value3 s
    Bomb,                // lies still and bursts where it lay when its life runs out
    Strike,              // a timed strike dealing plain damage, sized by the shot's radius
    ShootingStar,        // a timed strike that stuns for the trained time
    ThunderStrike,       // a timed strike hitting value1 times
    ThunderStrikeStun,   // the same, each hit stunning for value2 s
    // Beams and lightning.
    LaserFirst,          // beam toward the first listed enemy
    LaserRandom,         // beam toward a random listed enemy
    ForkLightning,       // flip-book bolt to a random listed enemy that stuns
    ChainLightning,      // flip-book segment of a chain along the road that stuns
};

enum class DirectorBehaviour : std::uint8_t {
    CenterPoint,  // every shot at the shooting point
    Missile,      // one road point per attack
    BabyDragon,   // a companion turning clockwise
    ChaosDragon,  // a companion turning counter-clockwise
    Boomerang,    // one shot when trained so
    PoisonCloud,  // never critical when trained so
    RoadSpread,   // shot i of n at road fraction i / n
    KnifeAndFork, // road spread, keeping its live knives
    Thorns,       // every shot of an attack at one random enemy's place
    RollingStone, // at the first enemy
    Spark,        // at a random enemy's place
    Tornado,      // at a random enemy's centre
    RoadPoint,       // each shot at a random road point
    FirstEnemy,      // each shot under the first listed enemy
    RandomEnemy,     // each shot on a random listed enemy
    ForkLightning,   // centre point, one bolt more per listed enemy when trained
    ChainLightning,  // centre point, then a chain of segments back along the road
};

struct SpellRole {
    std::string_view className;  // empty: the role has no class of its own
    RoleBehaviour behaviour = RoleBehaviour::None;
    constexpr bool exists() const { return !className.empty(); }
};

// One row of the roster. The spell's template is named after its SpellId value.
struct SpellRosterEntry {
    SpellId spellId = SpellId::None;
    SpellGroup group = SpellGroup::None;
    SpellFamily family = SpellFamily::AimedFlyer;
    std::string_view director;
    DirectorBehaviour directorBehaviour = DirectorBehaviour::CenterPoint;
    SpellRole projectile;
    SpellRole awakenedProjectile;  // when it has no class: the projectile's class serves
    SpellRole explosion;

    constexpr std::string_view templateName() const { return toString(spellId); }
    // The class that fires at level 6 and above.
    constexpr const SpellRole& awakenedRole() const { return awakenedProjectile.exists() ? awakenedProjectile : projectile; }
    // Every shot of these classes spawns an explosion, whatever the template's flag says.
    constexpr bool alwaysExplodes() const {
        auto explodes = [](RoleBehaviour b) { return b == RoleBehaviour::Missile || b == RoleBehaviour::Bomb; };
        return explodes(projectile.behaviour) || explodes(awakenedRole().behaviour);
    }
};

namespace roster_detail {

using enum RoleBehaviour;
using D = DirectorBehaviour;
using F = SpellFamily;
using G = SpellGroup;
using S = SpellId;
constexpr SpellRole none{};

constexpr std::array<SpellRosterEntry, 49> kRoster{{
    {S::Fireball, G::FireBall, F::AimedFlyer, "FireballDirector", D::CenterPoint,
     {"FireballProjectile", Fireball}, {"FireballProjectileAwakened", Fireball}, {"FireballExplosion", Explosion}},
    {S::SuperFireball, G::FireBall, F::AimedFlyer, "SuperFireballDirector", D::CenterPoint,
     {"SuperFireballProjectile", Fireball}, {"SuperFireballProjectileAwakened", Fireball},
     {"SuperFireballExplosion", Explosion}},
    {S::ChaosBolt, G::FireBall, F::AimedFlyer, "ChaosBoltDirector", D::CenterPoint, {"ChaosBoltProjectile", Fireball},
     {"ChaosBoltProjectileAwakened", Fireball}, {"ChaosBoltExplosion", Explosion}},
    {S::ForkedLightning, G::ForkedLightning, F::Beam, "ForkLightningDirector", D::ForkLightning,
     {"ForkLightningProjectile", ForkLightning}, {"ForkLightningProjectileAwakened", ForkLightning}, none},
    {S::EvilForkedLightning, G::ForkedLightning, F::Beam, "EvilForkedLightningDirector", D::ForkLightning,
     {"EvilForkedLightningProjectile", ForkLightning}, {"EvilForkedLightningProjectileAwakened", ForkLightning}, none},
    {S::Axe, G::Axe, F::AimedFlyer, "AxeDirector", D::CenterPoint, {"AxeProjectile", Axe},
     {"AxeProjectileAwakened", AxeAwakened}, none},
    {S::SteelAxe, G::Axe, F::AimedFlyer, "SteelAxeDirector", D::CenterPoint, {"SteelAxeProjectile", Axe},
     {"SteelAxeProjectileAwaken", AxeAwakened}, none},
    {S::Bomb, G::Bomb, F::AreaStrike, "BombDirector", D::RoadPoint, {"BombProjectile", Bomb},
     {"BombProjectileAwakened", Bomb}, {"BombExplosion", Explosion}},
    {S::PirateBomb, G::Bomb, F::AreaStrike, "PirateBombDirector", D::RoadPoint, {"PirateBombProjectile", Bomb},
     {"PirateBombProjectileAwakened", Bomb}, {"PirateBombExplosion", Explosion}},
    {S::Bone, G::Boomerang, F::RoadTraveller, "BoneDirector", D::RoadSpread, {"BoneProjectile", Blade}, none, none},
    {S::Blade, G::Blade, F::RoadTraveller, "BladeDirector", D::RoadSpread, {"BladeProjectile", Blade},
     {"BladeProjectileAwakened", BladeAwakened}, none},
    {S::KnifeAndFork, G::Blade, F::RoadTraveller, "KnifeAndForkDirector", D::KnifeAndFork,
     {"KnifeAndForkProjectile", KnifeAndFork}, {"KnifeAndForkProjectileAwakened", KnifeAndFork}, none},
    {S::BlackScythe, G::Blade, F::RoadTraveller, "BlackScytheDirector", D::RoadSpread,
     {"BlackScytheProjectile", Scythe}, {"BlackScytheProjectileAwakened", Scythe}, none},
    {S::EnergyBall, G::EnergyBall, F::AimedFlyer, "EnergyBallDirector", D::CenterPoint,
     {"EnergyBallProjectile", EnergyBall}, {"EnergyBallProjectileAwakened", EnergyBall}, none},
    // The cat ball derives from the energy ball: it stuns as well.
    {S::CatBall, G::EnergyBall, F::AimedFlyer, "CatBallDirector", D::CenterPoint, {"CatBallProjectile", EnergyBall},
     {"CatBallProjectileAwakened", EnergyBall}, none},
    {S::MagicArrow, G::MagicArrow, F::AimedFlyer, "MagicArrowDirector", D::CenterPoint,
     {"MagicArrowProjectile", FlyStraight}, {"MagicArrowProjectileAwakened", FanArrow}, none},
    {S::Pistol, G::MagicArrow, F::AimedFlyer, "PistolDirector", D::CenterPoint, {"PistolProjectile", FlyStraight},
     {"PistolProjectileAwakened", FlyStraight}, none},
    // Derived from the plain magic arrow, not from its awakened fan: flies straight.
    {S::ChaosticShot, G::MagicArrow, F::AimedFlyer, "ChaosticShotDirector", D::CenterPoint,
     {"ChaosticShotProjectile", FlyStraight}, {"ChaosticShotProjectileAwakened", FlyStraight}, none},
    {S::Hellfire, G::Hellfire, F::AreaStrike, "HellfireDirector", D::FirstEnemy, {"HellfireProjectile", Hellfire},
     none, none},
    {S::LavaField, G::Hellfire, F::AreaStrike, "LavaFieldDirector", D::FirstEnemy, {"LavaFieldProjectile", Hellfire},
     {"LavaFieldProjectileAwakened", Hellfire}, none},
    {S::IceField, G::Hellfire, F::AreaStrike, "IceFieldDirector", D::FirstEnemy, {"IceFieldProjectile", IceField},
     {"IceFieldProjectileAwakened", IceField}, none},
    {S::ThunderCalling, G::ThunderCalling, F::AreaStrike, "ThunderCallingDirector", D::RandomEnemy,
     {"ThunderCallingProjectile", ThunderStrike}, {"ThunderCallingProjectileAwakened", ThunderStrike},
     {"ThunderCallingExplosion", Explosion}},
    // Only the awakened dragon spark stuns.
    {S::DragonSpark, G::ThunderCalling, F::AreaStrike, "DragonSparkDirector", D::RandomEnemy,
     {"DragonSparkProjectile", ThunderStrike}, {"DragonSparkProjectileAwakened", ThunderStrikeStun}, none},
    {S::RollingStone, G::RollingStone, F::RoadTraveller, "RollingStoneDirector", D::RollingStone,
     {"RollingStoneProjectile", RollingStone}, {"RollingStoneProjectileAwakened", RollingStoneAwakened}, none},
    {S::SwordWind, G::SwordWind, F::AimedFlyer, "SwordWindDirector", D::CenterPoint,
     {"SwordWindProjectile", FlyStraight}, {"SwordWindProjectileAwakened", FanSword}, none},
    // Derived from the plain sword wind: its awakened form flies straight.
    {S::BloodyWind, G::SwordWind, F::AimedFlyer, "BloodyWindDirector", D::CenterPoint,
     {"BloodyWindProjectile", FlyStraight}, {"BloodyWindProjectileAwakened", FlyStraight}, none},
    {S::IceBolt, G::IceBolt, F::AimedFlyer, "IceBoltDirector", D::CenterPoint, {"IceBoltProjectile", IceBolt},
     {"IceBoltProjectileAwakened", IceBolt}, none},
    {S::ChaosDragon, G::ChaosDragon, F::TurningFlyer, "ChaosBabyDragonDirector", D::ChaosDragon,
     {"ChaosBabyDragonProjectile", Dragon}, {"ChaosBabyDragonProjectileAwakened", Dragon}, none},
    {S::BlackHole, G::BlackHole, F::AreaStrike, "BlackHoleDirector", D::RoadPoint, {"BlackHoleProjectile", BlackHole},
     {"BlackHoleProjectileAwakened", BlackHole}, none},
    {S::Tornado, G::Tornado, F::RoadTraveller, "TornadoDirector", D::Tornado, {"TornadoProjectile", Tornado},
     {"TornadoProjectileAwakened", Tornado}, none},
    // The dust devil director derives from the tornado director.
    {S::DustDevil, G::Tornado, F::RoadTraveller, "DustDevilDirector", D::Tornado, {"DustDevilProjectile", DustDevil},
     {"DustDevilProjectileAwakened", DustDevil}, none},
    {S::Spark, G::Spark, F::RoadTraveller, "SparkDirector", D::Spark, {"SparkProjectile", Spark},
     {"SparkProjectileAwakened", Spark}, none},
    {S::ShootingStar, G::ShootingStar, F::AreaStrike, "ShootingStarDirector", D::RoadPoint,
     {"ShootingStarProjectile", ShootingStar}, {"ShootingStarProjectileAwakened", ShootingStar}, none},
    {S::SkullMeteor, G::ShootingStar, F::AreaStrike, "SkullMeteorDirector", D::RoadPoint,
     {"SkullMeteorProjectile", Strike}, {"SkullMeteorProjectileAwakened", Strike}, none},
    {S::Boomerang, G::Boomerang, F::TurningFlyer, "BoomerangDirector", D::Boomerang,
     {"BoomerangProjectile", Boomerang}, {"BoomerangProjectileAwakened", Boomerang}, none},
    {S::Shuriken, G::Boomerang, F::TurningFlyer, "ShurikenDirector", D::Boomerang, {"ShurikenProjectile", Boomerang},
     {"ShurikenProjectileAwakened", Boomerang}, none},
    {S::CrossKnife, G::Boomerang, F::TurningFlyer, "CrossKnifeDirector", D::Boomerang,
     {"CrossKnifeProjectile", Boomerang}, {"CrossKnifeProjectileAwakened", Boomerang}, none},
    {S::PoisonCloud, G::PoisonCloud, F::TurningFlyer, "PoisonCloudDirector", D::PoisonCloud,
     {"PoisonCloudProjectile", PoisonCloud}, none, none},
    {S::BabyDragon, G::BabyDragon, F::TurningFlyer, "BabyDragonDirector", D::BabyDragon,
     {"BabyDragonProjectile", Dragon}, {"BabyDragonProjectileAwakened", Dragon}, none},
    // The laser's template carries a plain centre-point director.
    {S::Laser, G::Laser, F::Beam, "CenterPointSpellDirector", D::CenterPoint, {"LaserProjectile", LaserFirst},
     {"LaserProjectileAwakened", LaserFirst}, none},
    {S::DoubleLaser, G::Laser, F::Beam, "DoubleLasersDirector", D::CenterPoint, {"DoubleLasersProjectile", LaserRandom},
     {"DoubleLasersProjectileAwakened", LaserRandom}, none},
    {S::Missile, G::Missile, F::SteeringMissile, "MissileDirector", D::Missile, {"MissileProjectile", Missile},
     {"MissileProjectileAwakened", Missile}, {"MissileExplosion", Explosion}},
    {S::MagicMissile, G::Missile, F::SteeringMissile, "MagicMissleDirector", D::Missile,
     {"MagicMissileProjectile", MagicMissile}, {"MagicMissileProjectileAwakened", MagicMissileAwakened}, none},
    {S::Bubble, G::Bubble, F::TurningFlyer, "BubbleDirector", D::CenterPoint, {"BubbleProjectile", Bubble},
     {"BubbleProjectileAwakened", BubbleAwakened}, none},
    // The evil bubble and evil spirit derive from the plain bubble: they never freeze.
    {S::EvilBubble, G::Bubble, F::TurningFlyer, "EvilBubbleDirector", D::CenterPoint, {"EvilBubbleProjectile", Bubble},
     {"EvilBubbleProjectileAwakened", Bubble}, none},
    {S::EvilSpirit, G::ChaosDragon, F::TurningFlyer, "EvilSpiritDirector", D::CenterPoint,
     {"EvilSpiritProjectile", Bubble}, {"EvilSpiritProjectileAwakened", Bubble}, none},
    {S::Thorns, G::Thorns, F::RoadTraveller, "ThornsDirector", D::Thorns, {"ThornsProjectile", Thorns},
     {"ThornsProjectileAwakened", Thorns}, none},
    {S::IronThorns, G::Thorns, F::RoadTraveller, "IronThornsDirector", D::Thorns, {"IronThornsProjectile", Thorns},
     none, none},
    {S::ChainLightning, G::ChainLightning, F::Beam, "ChainLightningDirector", D::ChainLightning,
     {"ChainLightningProjectile", ChainLightning}, {"ChainLightningProjectileAwakened", ChainLightning}, none},
}};

}  // namespace roster_detail

// Every spell in SpellId order: template name, group, family, director, projectiles and explosion.
class SpellRoster {
public:
    static constexpr const std::array<SpellRosterEntry, 49>& all() { return roster_detail::kRoster; }
    // None for SpellId::None or a number outside the enumeration.
    static constexpr const SpellRosterEntry* find(SpellId id) {
        const auto n = static_cast<std::int32_t>(id);
        if (n < 1 || n > static_cast<std::int32_t>(roster_detail::kRoster.size())) return nullptr;
        return &roster_detail::kRoster[static_cast<std::size_t>(n - 1)];
    }
    // The content pack against the roster: each spell in its row's group, a template explosion
    // only where the row has an explosion class, and one wherever the row's shots explode.
    static void checkPack(const PersistenceContent& content, std::vector<engine::JsonError>& errors);
    // Makes the content loader run checkPack on every pack it reads; once is enough.
    static void registerPackCheck();
};

namespace roster_detail {
constexpr bool rowsInIdOrder() {
    for (std::size_t i = 0; i < kRoster.size(); ++i)
        if (static_cast<std::size_t>(kRoster[i].spellId) != i + 1 || kRoster[i].director.empty() ||
            !kRoster[i].projectile.exists())
            return false;
    return true;
}
static_assert(rowsInIdOrder(), "one roster row per SpellId, in order, each with a director and a projectile");
}  // namespace roster_detail

}  // namespace Quorin
