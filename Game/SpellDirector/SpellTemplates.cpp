/*
 * Turns the spell roster and its template records into object builders kept in the engine's
 * TemplateStore. registerOne files a builder for each shot and explosion role a spell has, then
 * one for its director; the builders hold copies of the record and assemble an object on the root
 * they are given. A director's builder loads its shot templates by path to fill its pools, so
 * those paths have to be registered before a director is built. shotPath makes the key for
 * registering, loading and unregistering alike, which keeps the three in step.
 */
#include "Game/SpellDirector/SpellTemplates.h"

#include "AssetData/PersistenceAsset.h"
#include "Engine/Collider2D.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TemplateStore.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/PrefabCatalog.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/Enemy.h"
#include "Engine/SkeletonAnimation.h"
#include "Game/SpellDirector/AimedFlyers.h"
#include "Game/SpellDirector/AreaStrikes.h"
#include "Game/SpellDirector/Beams.h"
#include "Game/SpellDirector/BouncingFlyers.h"
#include "Game/SpellDirector/ProjectileRotor.h"
#include "Game/SpellDirector/ReturningFlyers.h"
#include "Game/SpellDirector/RoadTravellers.h"
#include "Game/SpellDirector/SteeringMissiles.h"
#include "Game/SpellDirector/TurningFlyers.h"

namespace Quorin {

namespace {

using engine::SceneObject;

constexpr std::string_view kLogTopic = "SpellTemplates";
constexpr std::string_view kFolderShot = "SpellShots";
constexpr float kSwordFanDegrees = 27.5f;
constexpr float kArrowFanDegrees = 5;
// Shots and blasts draw over the enemies and their bars; a shot over the blast it leaves.
constexpr int kShotSortingOrder = 200;
constexpr int kExplosionSortingOrder = 190;
// Keeps a blast's sprite name apart from that of the same spell's shot: for a spell named X the
// shot is drawn as "X" and the blast as "Explosion/X".
constexpr std::string_view kExplosionSpritePrefix = "Explosion/";
// Fields and bombs lie on the road, beneath the enemies.
constexpr int kGroundSortingOrder = -500;
// A beam or bolt picture is one unit long along its right axis, starting at its object.
constexpr float kBeamWidth = 0.04f;
constexpr float kBoltWidth = 0.3f;
constexpr engine::Vector2 kLaserScroll{2, 0};
// boltFrames counts from 1, so 2 gives the frames "/1" and "/2". Raising it means every bolt spell
// needs that many sprites in both its normal and its Lv6 look.
constexpr int kBoltFrames = 2;

// Puts the trigger on the spell layer and lets it meet the enemy layer alone. The collider may sit
// on a child while the projectile component sits on the root, so hits are redirected to `reportTo`
// whenever the two objects differ; without that a child's hits would not be directed at the
// component that handles them.
engine::Collider2D* addTrigger(SceneObject& o, float radius, SceneObject& reportTo) {
    auto* c = o.addComponent<engine::Collider2D>();
    c->setCircle(radius);
    c->tag = std::string(BattleConstants::kTagHeroProjectile);
    c->layers = SpellTemplates::kColliderLayer;
    c->meetsLayers = Enemy::kColliderLayer;
    if (&o != &reportTo) c->setReportTo(&reportTo);
    return c;
}

// The picture a shot or blast is drawn as: its sprite name picks its look.
engine::SpriteRenderer* addPicture(SceneObject& o, std::string sprite, int sortingOrder) {
    auto* r = o.addComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->setSortingOrder(sortingOrder);
    return r;
}

// A child picture scaled by the range, drawn as the spell's look.
void addScaler(SceneObject& root, ProjectileModel& model, SpellId spellId) {
    // The picture gets a child of its own so that scaling or spinning it leaves the root's
    // transform, and whatever else hangs on the root, unchanged.
    model.scaler = SceneObject::create("Body", &root);
    addPicture(*model.scaler, std::string(toString(spellId)), kShotSortingOrder);
}

// The plain layout: component and trigger on the root, picture on the "Body" child. The trigger is
// live from the start, and scaling the child alone does not change its radius. T has to be a
// ProjectileModel, since addScaler fills in its `scaler`.
template <typename T>
T* shot(SceneObject& root, float radius, SpellId spellId) {
    auto* p = root.addComponent<T>();
    addScaler(root, *p, spellId);
    addTrigger(root, radius, root);
    return p;
}

// A shot whose trigger sits on a child it switches on and off; the child starts off.
template <typename T>
T* shotWithTrigger(SceneObject& root, float radius, SpellId spellId, engine::Handle<SceneObject> T::*trigger) {
    // The member pointer tells the helper which handle of T receives the trigger child, so one
    // helper serves classes that name that handle differently. T is given explicitly by the
    // callers, which lets a pointer to a base class member convert to the derived class.
    auto* p = root.addComponent<T>();
    addScaler(root, *p, spellId);
    // The trigger child hangs on the root beside "Body", not under it, so scaling the picture does
    // not scale the trigger; strike and field nest theirs the other way.
    engine::Handle<SceneObject> collider = SceneObject::create("Collider", &root);
    addTrigger(*collider, radius, root);
    collider->setActive(false);
    // Without this handle the projectile could not switch on the child that was just turned off,
    // and the shot would never hit.
    p->*trigger = collider;
    return p;
}

// A timed strike or blast: its trigger, off at first, under the part the range scales, and a
// picture filling the trigger's circle.
template <typename T>
T* strike(SceneObject& root, float radius, float delay, std::string sprite, int sortingOrder) {
    // Builds root, then "Body", then "Trigger" beneath it. Because the trigger is a child of the
    // scaled part, one change of the body's scale resizes the picture and the hit circle together.
    auto* e = root.addComponent<T>();
    engine::Handle<SceneObject> scaled = SceneObject::create("Body", &root);
    e->scaler = scaled;
    auto* picture = addPicture(*scaled, std::move(sprite), sortingOrder);
    picture->drawMode = engine::SpriteDrawMode::Sliced;
    // The picture is a square with the circle's diameter as its side: a radius of 1.5 gives 3 × 3.
    // Sliced mode is set first so that this size, not the sprite's own, decides how large it is
    // drawn.
    picture->size = {2 * radius, 2 * radius};
    engine::Handle<SceneObject> trigger = SceneObject::create("Trigger", scaled.get());
    addTrigger(*trigger, radius, root);
    trigger->setActive(false);
    e->colliderTrigger = trigger;
    // The trigger starts inactive and the delay is only stored here; the component holds both the
    // handle and the time it needs to switch the trigger on.
    e->delayToEnableCollider = delay;
    return e;
}

// A still field on the road: its picture and its pulsed trigger (off at first) scale with the range.
template <typename T>
void field(SceneObject& root, float radius, SpellId spellId) {
    // Nested like strike, with the trigger beneath the scaled body, but without a delay and drawn
    // at the ground order of -500. The projectile gets the trigger as `colliderPulse` and has to
    // activate it before the field can touch anything.
    auto* p = root.addComponent<T>();
    p->scaler = SceneObject::create("Body", &root);
    auto* picture = addPicture(*p->scaler, std::string(toString(spellId)), kGroundSortingOrder);
    picture->drawMode = engine::SpriteDrawMode::Sliced;
    picture->size = {2 * radius, 2 * radius};
    p->colliderPulse = SceneObject::create("Trigger", p->scaler.get());
    addTrigger(*p->colliderPulse, radius, root);
    p->colliderPulse->setActive(false);
}

// A picture one unit long from its object along the right axis, with a trigger box over it.
engine::SpriteRenderer* addStrip(SceneObject& parent, SceneObject& reportTo, std::string sprite, float width) {
    engine::Handle<SceneObject> strip = SceneObject::create("Strip", &parent);
    // The strip is centred on its own object, so half a unit of offset makes it run from x = 0 to
    // x = 1 of the parent. Stretching the parent to 6 along x then draws a strip from its origin
    // to 6, with no shift to correct.
    strip->setLocalPosition({0.5f, 0, 0});
    auto* picture = addPicture(*strip, std::move(sprite), kShotSortingOrder);
    picture->drawMode = engine::SpriteDrawMode::Sliced;
    picture->size = {1, width};
    // The zero radius is a placeholder for the circle addTrigger sets; the box given right after
    // has the picture's own 1 × width, so what hits matches what is drawn. Change both sizes
    // together.
    addTrigger(*strip, 0, reportTo)->setOrientedBox({1, width}, 0);
    return picture;
}

// The strip goes under the scaler, so stretching the scaler lengthens the beam and its trigger box
// at once. The glow hangs on the root instead and keeps its size whatever the beam's length.
void laser(SceneObject& root, LaserTarget target, SpellId spellId) {
    auto* p = root.addComponent<LaserProjectile>();
    p->targetType = target;
    p->scaler = SceneObject::create("Body", &root);
    engine::SpriteRenderer* beam = addStrip(*p->scaler, root, std::string(toString(spellId)), kBeamWidth);
    // The animator is added to the strip's object, the one that owns the renderer it scrolls, and
    // not to the root.
    auto* scroll = beam->owner()->addComponent<LaserTextureAnimator>();
    scroll->material = beam;
    scroll->speed = kLaserScroll;
    p->glow = SceneObject::create("Glow", &root);
    // One above the beam's order, 201 against 200, so the glow covers the beam where they overlap.
    addPicture(*p->glow, std::string(toString(spellId)) + "Glow", kShotSortingOrder + 1);
}

// Hangs the strip straight on the root, with no scaler between them, so stretching or turning a
// bolt means changing the root itself. It starts on the "/1" sprite, the same name that boltFrames
// puts first in the normal look. T needs a `sprite` member to receive the renderer.
template <typename T>
void bolt(SceneObject& root, SpellId spellId) {
    auto* p = root.addComponent<T>();
    p->sprite = addStrip(root, root, std::string(toString(spellId)) + "/1", kBoltWidth);
}

// Covers the missile classes, whose handle is named `colliderMissile`. For MagicMissileProjectile
// the member is inherited from MissileProjectile, and its pointer converts to the derived class.
// The trigger starts off because these classes arm it themselves 0.5 s after launch.
template <typename T>
T* missile(SceneObject& root, float radius, SpellId spellId) {
    return shotWithTrigger<T>(root, radius, spellId, &T::colliderMissile);
}

// The dragon's companion: a skeleton beside the hero with an idle loop and an awakened skin,
// drawn as the spell's companion look.
void addDragonCompanion(SceneObject& root, DragonDirector& director, SpellId spellId) {
    constexpr engine::Vector3 kOffset{0.9f, 0.7f, 0};
    engine::Handle<SceneObject> dragon = SceneObject::create(std::string(toString(spellId)) + "Companion", &root);
    dragon->setLocalPosition(kOffset);
    auto* skeleton = dragon->addComponent<engine::SkeletonAnimation>();
    // The animation and the skin are defined before anything uses them. Only the idle loop is
    // started here; the awakened skin is made available but not put on.
    skeleton->defineAnimation("idle", 1);
    skeleton->defineSkin(DragonDirector::kAwakenedSkin);
    skeleton->setAnimation(0, "idle", true);
    skeleton->setSortingOrder(kShotSortingOrder);
    // The director keeps both handles: the object for placing the companion and the skeleton for
    // changing how it looks.
    director.dragonTransform = dragon;
    director.dragonSkeletal = skeleton;
}

// Picks the component class and the trigger layout for a role: shot for a trigger on the root,
// shotWithTrigger and missile for one that is armed later, strike and field for one that scales
// with the picture, laser and bolt for strips. None adds nothing, which leaves a bare object that
// addSpin skips as well.
void buildShot(SceneObject& root, RoleBehaviour behaviour, const SpellTemplateAsset& asset) {
    const float r = asset.projectileRadius;
    const SpellId id = asset.spellId;
    switch (behaviour) {
        case RoleBehaviour::None: break;
        case RoleBehaviour::FlyStraight: shot<FlyStraightProjectile>(root, r, id)->projectileDirection = FacingAxis::Up; break;
        case RoleBehaviour::EnergyBall: shot<EnergyBallProjectile>(root, r, id)->projectileDirection = FacingAxis::Up; break;
        case RoleBehaviour::Fireball: shot<FireballProjectile>(root, r, id)->projectileDirection = FacingAxis::Up; break;
        case RoleBehaviour::IceBolt: shot<IceBoltProjectile>(root, r, id)->projectileDirection = FacingAxis::Up; break;
        // Both fans share one class and differ only in the step: 5 degrees for arrows, 27.5 for
        // swords.
        case RoleBehaviour::FanArrow: shot<FanProjectile>(root, r, id)->stepDegrees = kArrowFanDegrees; break;
        case RoleBehaviour::FanSword: shot<FanProjectile>(root, r, id)->stepDegrees = kSwordFanDegrees; break;
        case RoleBehaviour::Axe: shot<AxeProjectile>(root, r, id); break;
        case RoleBehaviour::AxeAwakened: shot<AxeProjectileAwakened>(root, r, id); break;
        case RoleBehaviour::Missile: missile<MissileProjectile>(root, r, id); break;
        case RoleBehaviour::MagicMissile: missile<MagicMissileProjectile>(root, r, id); break;
        case RoleBehaviour::MagicMissileAwakened: missile<MagicMissileProjectileAwakened>(root, r, id); break;
        case RoleBehaviour::Dragon: shot<DragonProjectile>(root, r, id); break;
        case RoleBehaviour::Boomerang: shot<BoomerangProjectile>(root, r, id); break;
        case RoleBehaviour::Bubble: shot<BubbleProjectile>(root, r, id); break;
        case RoleBehaviour::BubbleAwakened: shot<BubbleProjectileAwakened>(root, r, id); break;
        case RoleBehaviour::PoisonCloud:
            shotWithTrigger<PoisonCloudProjectile>(root, r, id, &PoisonCloudProjectile::colliderPoison);
            break;
        case RoleBehaviour::Blade: shot<BladeProjectile>(root, r, id); break;
        case RoleBehaviour::BladeAwakened: shot<BladeProjectileAwakened>(root, r, id); break;
        // Uses the same class as Blade; only `wholeSpeed` sets the two apart, so a change to
        // BladeProjectile reaches both.
        case RoleBehaviour::Scythe: shot<BladeProjectile>(root, r, id)->wholeSpeed = false; break;
        case RoleBehaviour::KnifeAndFork: shot<KnifeAndForkProjectile>(root, r, id); break;
        case RoleBehaviour::Thorns: shot<ThornsProjectile>(root, r, id); break;
        case RoleBehaviour::RollingStone:
            shotWithTrigger<RollingStoneProjectile>(root, r, id, &RollingStoneProjectile::colliderStone);
            break;
        case RoleBehaviour::RollingStoneAwakened:
            // The handle is declared in RollingStoneProjectile, so the base class is named here
            // even though the awakened class is the one being built.
            shotWithTrigger<RollingStoneProjectileAwakened>(root, r, id, &RollingStoneProjectile::colliderStone);
            break;
        case RoleBehaviour::Spark: shotWithTrigger<SparkProjectile>(root, r, id, &SparkProjectile::colliderSpark); break;
        case RoleBehaviour::Tornado:
            shotWithTrigger<TornadoProjectile>(root, r, id, &TornadoProjectile::colliderTornado);
            break;
        case RoleBehaviour::DustDevil:
            // DustDevilProjectile inherits its trigger handle from TornadoProjectile, hence the
            // base class in the member pointer.
            shotWithTrigger<DustDevilProjectile>(root, r, id, &TornadoProjectile::colliderTornado);
            break;
        case RoleBehaviour::Explosion:
            // A blast takes its radius and delay from the record's explosion part, while Strike
            // below builds the same class from projectileRadius and strikeDelay. The sprite prefix
            // and the sorting order differ too, 190 against 200.
            strike<SpellExplosion>(root, asset.explosion.radius, asset.explosion.delayToEnableCollider,
                                   std::string(kExplosionSpritePrefix) + std::string(toString(id)), kExplosionSortingOrder);
            break;
        case RoleBehaviour::Strike:
            strike<SpellExplosion>(root, r, asset.strikeDelay, std::string(toString(id)), kShotSortingOrder);
            break;
        case RoleBehaviour::ShootingStar:
            strike<ShootingStarProjectile>(root, r, asset.strikeDelay, std::string(toString(id)), kShotSortingOrder);
            break;
        case RoleBehaviour::ThunderStrike:
            strike<ThunderCallingProjectile>(root, r, asset.strikeDelay, std::string(toString(id)), kShotSortingOrder);
            break;
        case RoleBehaviour::ThunderStrikeStun:
            strike<DragonSparkProjectileAwakened>(root, r, asset.strikeDelay, std::string(toString(id)),
                                                  kShotSortingOrder);
            break;
        case RoleBehaviour::BlackHole: field<BlackHoleProjectile>(root, r, id); break;
        case RoleBehaviour::Hellfire: field<HellfireProjectile>(root, r, id); break;
        case RoleBehaviour::IceField: field<IceFieldProjectile>(root, r, id); break;
        case RoleBehaviour::Bomb: {
            // No collider: a bomb always lasts until it bursts.
            auto* p = root.addComponent<BombProjectile>();
            p->scaler = SceneObject::create("Body", &root);
            addPicture(*p->scaler, std::string(toString(id)), kGroundSortingOrder);
            break;
        }
        // Lasers and bolts get their width from the strip constants, so the record's
        // projectileRadius has no effect on them.
        case RoleBehaviour::LaserFirst: laser(root, LaserTarget::First, id); break;
        case RoleBehaviour::LaserRandom: laser(root, LaserTarget::Random, id); break;
        case RoleBehaviour::ForkLightning: bolt<ForkLightningProjectile>(root, id); break;
        case RoleBehaviour::ChainLightning: bolt<ChainLightningProjectile>(root, id); break;
    }
}

std::string shotPath(const SpellRole& role, SpellId spellId) {
    // Class names are shared by no two spells, but a spell's records may size them: keyed by spell too.
    return PrefabCatalog::joinPath(kFolderShot, std::string(toString(spellId)) + "/" + std::string(role.className));
}

// A spinning shot turns its picture (the part the range scales) about the view axis; its
// collider and flight keep to the object itself.
void addSpin(SceneObject& root, float degreesPerSecond) {
    // Has to run after buildShot, which creates the model and its scaler. An object without either
    // is left as it is. For a laser the scaler carries the strip, so a spin would turn the trigger
    // box along with the beam.
    auto* model = root.getComponent<ProjectileModel>();
    if (!model || !model->scaler) return;
    model->scaler->addComponent<ProjectileRotor>()->rotateVector = {0, 0, degreesPerSecond};
}

// `spins`: the spell's spin applies to its shots, never to its explosion.
void registerShot(const SpellRole& role, SpellId spellId, const SpellTemplateAsset& asset, bool spins) {
    const std::string path = shotPath(role, spellId);
    // Clearing the path first lets a spell be registered again with a new record. Two roles of one
    // spell with the same class name also share a path, and then the later registration replaces
    // the earlier one.
    engine::TemplateStore::unregister(path);
    // The behaviour and the whole record are copied into the builder, so it does not depend on the
    // caller's asset staying alive, and later edits to that asset do not reach it until the spell
    // is registered again.
    engine::TemplateStore::registerTemplate(path, [behaviour = role.behaviour, asset, spins](SceneObject& root) {
        buildShot(root, behaviour, asset);
        // A spin of 0 adds no rotor at all, which spares still shots a component that would do
        // nothing.
        if (spins && asset.spinDegrees != 0) addSpin(root, asset.spinDegrees);
    });
}

// Gives each pool a child object of its own under the director. The template is looked up here,
// while the director is being built, so the shot's path must already be registered.
ObjectPoolerInactive* addPool(SceneObject& root, const char* name, const std::string& shotPathName, int size) {
    engine::Handle<SceneObject> o = SceneObject::create(name, &root);
    auto* pool = o->addComponent<ObjectPoolerInactive>();
    pool->initSize = size;
    pool->templateObject = engine::TemplateStore::load(shotPathName);
    return pool;
}

// The flip-book frames of a bolt: "<spell>/1", "<spell>/2", … below level 6, "<spell>Lv6/1", … from it.
std::vector<std::string> boltFrames(SpellId spellId, std::string_view suffix) {
    std::vector<std::string> frames;
    for (int i = 1; i <= kBoltFrames; ++i)
        frames.push_back(std::string(toString(spellId)) + std::string(suffix) + "/" + std::to_string(i));
    return frames;
}

// Adds the director class the roster row asks for, then gives it its pools. The pointer is used
// right after the switch, so a new DirectorBehaviour needs a case here that sets it.
void buildDirector(SceneObject& root, const SpellRosterEntry& row, const SpellTemplateAsset& asset) {
    SpellDirector* director = nullptr;
    switch (row.directorBehaviour) {
        case DirectorBehaviour::CenterPoint: director = root.addComponent<CenterPointSpellDirector>(); break;
        case DirectorBehaviour::Missile: director = root.addComponent<MissileDirector>(); break;
        case DirectorBehaviour::BabyDragon:
        case DirectorBehaviour::ChaosDragon: {
            DragonDirector* dragon = nullptr;
            if (row.directorBehaviour == DirectorBehaviour::BabyDragon)
                dragon = root.addComponent<BabyDragonDirector>();
            else
                dragon = root.addComponent<ChaosBabyDragonDirector>();
            // Both dragon directors get the same companion; the helper takes the DragonDirector
            // base, so only the class added above differs.
            addDragonCompanion(root, *dragon, row.spellId);
            director = dragon;
            break;
        }
        case DirectorBehaviour::Boomerang: director = root.addComponent<BoomerangDirector>(); break;
        case DirectorBehaviour::PoisonCloud: director = root.addComponent<PoisonCloudDirector>(); break;
        case DirectorBehaviour::RoadSpread: director = root.addComponent<BladeDirector>(); break;
        case DirectorBehaviour::KnifeAndFork: director = root.addComponent<KnifeAndForkDirector>(); break;
        case DirectorBehaviour::Thorns: director = root.addComponent<ThornsDirector>(); break;
        case DirectorBehaviour::RollingStone: director = root.addComponent<RollingStoneDirector>(); break;
        case DirectorBehaviour::Spark: director = root.addComponent<SparkDirector>(); break;
        case DirectorBehaviour::Tornado: director = root.addComponent<TornadoDirector>(); break;
        case DirectorBehaviour::RoadPoint: director = root.addComponent<RoadPointSpellDirector>(); break;
        case DirectorBehaviour::FirstEnemy: director = root.addComponent<HellfireDirector>(); break;
        case DirectorBehaviour::RandomEnemy: director = root.addComponent<ThunderCallingDirector>(); break;
        case DirectorBehaviour::ForkLightning: {
            auto* forks = root.addComponent<ForkLightningDirector>();
            // Both looks are filled in up front, so going from one to the other at level 6 needs
            // no new list.
            forks->listSpriteLightning = boltFrames(row.spellId, "");
            forks->listSpriteLightninglv6 = boltFrames(row.spellId, "Lv6");
            director = forks;
            break;
        }
        case DirectorBehaviour::ChainLightning: {
            auto* chain = root.addComponent<ChainLightningDirector>();
            chain->listSpriteLightning = boltFrames(row.spellId, "");
            chain->listSpriteLightningLv6 = boltFrames(row.spellId, "Lv6");
            director = chain;
            break;
        }
    }
    director->explodeOnProjectileHit = asset.explodeOnProjectileHit;
    const SpellRole& awakened = row.awakenedRole();
    director->projectilePooler = addPool(root, "Projectiles", shotPath(row.projectile, row.spellId), asset.poolSize);
    // This pool is made for every spell, with or without an awakened projectile of its own.
    // awakenedRole() therefore has to name a role whose template registerOne has registered.
    director->projectileAwakenedPooler =
        addPool(root, "ProjectilesAwakened", shotPath(awakened, row.spellId), asset.poolSize);
    // Takes both the record's flag and a roster role. registerOne registers the blast whenever the
    // role exists, so the path loaded here is known; if either condition fails, no explosion pool
    // is assigned.
    if (asset.hasExplosion && row.explosion.exists())
        director->explosionPooler = addPool(root, "Explosions", shotPath(row.explosion, row.spellId), asset.poolSize);
}

}  // namespace

std::string SpellTemplates::pathOfDirector(SpellId spellId) {
    return PrefabCatalog::joinPath(PrefabCatalog::kFolderSpellDirector, toString(spellId));
}

// Walks the roster and not the records, so a record for a spell without a roster row is not
// visited. A missing record is logged and the loop goes on with the next spell.
void SpellTemplates::registerAll(const PersistenceContent& content) {
    for (const SpellRosterEntry& row : SpellRoster::all()) {
        if (auto asset = content.getSpellTemplate(row.spellId))
            registerOne(*asset);
        else
            engine::Log::error(kLogTopic, "no template record for spell " + std::string(toString(row.spellId)));
    }
}

// Registers the shots before the director, so a director built from the store finds the paths its
// pools load. Calling it again for the same spell replaces its templates. A spell without a roster
// row is logged and nothing is registered for it.
void SpellTemplates::registerOne(const SpellTemplateAsset& asset) {
    const SpellRosterEntry* row = SpellRoster::find(asset.spellId);
    if (!row) {
        engine::Log::error(kLogTopic, "no roster row for spell " + std::to_string(static_cast<int>(asset.spellId)));
        return;
    }
    registerShot(row->projectile, row->spellId, asset, true);
    // Skipped when the spell has no awakened projectile of its own, as there is then no separate
    // class to register.
    if (row->awakenedProjectile.exists()) registerShot(row->awakenedProjectile, row->spellId, asset, true);
    if (row->explosion.exists()) registerShot(row->explosion, row->spellId, asset, false);
    const std::string path = pathOfDirector(row->spellId);
    engine::TemplateStore::unregister(path);
    // The record is copied but the row is held by pointer, so the roster entry must outlive the
    // registered template and stay at the same address.
    engine::TemplateStore::registerTemplate(path, [row, asset](SceneObject& root) { buildDirector(root, *row, asset); });
}

// Goes by the roster alone, so it also unregisters paths of spells that had no record. It relies
// on unregister accepting an unknown path, as registerOne does on a spell's first registration.
void SpellTemplates::unregisterAll() {
    for (const SpellRosterEntry& row : SpellRoster::all()) {
        engine::TemplateStore::unregister(pathOfDirector(row.spellId));
        for (const SpellRole* role : {&row.projectile, &row.awakenedProjectile, &row.explosion})
            if (role->exists()) engine::TemplateStore::unregister(shotPath(*role, row.spellId));
    }
}

}  // namespace Quorin
