/*
 * Checks icons flying from one point to another, either taken from a pool or as one item the
 * caller owns. A call runs the start callback at once; icons then start on later frames, fly,
 * land, and go back to the pool or are destroyed after a delay. Most tests step to moments between
 * these events and check what has and has not happened. Random angles and hop heights are
 * scripted, so exact values can be expected. The remaining tests take away the pool, its template
 * or the item and check how the transition ends.
 */
#include "Framework/Ui/TransitionHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/AudioLog.h"
#include "Engine/AudioSource.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Framework/Ui/ItemCurveTransition.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Framework/Utility/SoundManager.h"
#include "tests/Framework/Utility/StartupFixture.h"

namespace Quorin::test {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Vector3;

constexpr Vector3 kFrom{0, 0, 0};
constexpr Vector3 kTo{100, 200, 0};

// Seconds to frames at 120 per second.
int frames(double seconds) { return static_cast<int>(std::lround(seconds * 120)); }

// Icons with a jump layer and a picture, at rest scale 2, from a pool on "pool".
class TransitionHelperTest : public StartupTest {
protected:
    // The pool object stays inactive until the template and initial size are set, so the pooler
    // never becomes active half configured. The tree's shape matters too: the jump layer must be
    // the icon's first child and the picture the jump layer's first child, since the tests reach
    // them by index.
    void SetUp() override {
        StartupTest::SetUp();
        engine::Random::clearScript();
        icon = SceneObject::createTemplate("icon");
        icon->setLocalScale({2, 2, 2});
        Handle<SceneObject> jump = SceneObject::create("jump", icon.get());
        SceneObject::create("picture", jump.get());
        icon->addComponent<ItemCurveTransition>();
        poolObject = SceneObject::create("pool");
        poolObject->setActive(false);
        pooler = poolObject->addComponent<ObjectPooler>();
        pooler->templateObject = icon;
        pooler->initSize = 3;
        poolObject->setActive(true);
    }
    // Scripted numbers a test did not use must not reach the next one.
    void TearDown() override {
        engine::Random::clearScript();
        StartupTest::TearDown();
    }

    // The pool's children that are flying or waiting to go back (active ones).
    std::vector<SceneObject*> activeIcons() const {
        std::vector<SceneObject*> out;
        for (SceneObject* c : poolObject->children())
            if (c->activeSelf()) out.push_back(c);
        return out;
    }
    // The hop moves only the jump layer inside the icon, so the icon's own position can be checked
    // apart from it.
    static float hopOf(const SceneObject* o) { return o->child(0)->localPosition().y; }

    Handle<SceneObject> icon;
    Handle<SceneObject> poolObject;
    ObjectPooler* pooler = nullptr;
};

TEST_F(TransitionHelperTest, DefaultFlightStartsTogetherAndCompletesBeforeTheIconsGoBack) {
    const TransitionOption& option = TransitionHelper::defaultOption();
    EXPECT_EQ(option.spawnCount, 15);
    EXPECT_EQ(option.spawnInterval, 0);
    EXPECT_FLOAT_EQ(option.duration, 1.5f);
    EXPECT_EQ(option.jumpHeight, 250);
    EXPECT_FLOAT_EQ(option.despawnDelay, 0.05f);
    EXPECT_EQ(option.maxRandomAngle, 360);
    EXPECT_EQ(option.ease, engine::Ease::InQuad);

    // Per icon: angle, then hop factor. Icon 0 at the low ends, icon 1 at the high ends.
    engine::Random::scriptFloats({0, 0, 1, 1, 0.5f, 0.5f});
    // A flight without a hop must draw nothing from the script; otherwise icon 0 of the next
    // flight would get the second pair.
    TransitionHelper::doTransition(pooler, kFrom, kTo, nullptr, {});  // a new option: one icon, no hop
    step(frames(1.2));
    ASSERT_TRUE(activeIcons().empty());

    TransitionOption watched = option;
    std::vector<SceneObject*> flying;  // in start order
    // The scripted pairs are dealt in start order, which the order of the pool's children need not
    // match, so the icons are recorded as they start.
    watched.onItemStart = [&](ItemCurveTransition* item) { flying.push_back(item->owner()); };
    int completions = 0;
    std::size_t activeAtCompletion = 0;
    TransitionHelper::doTransition(pooler, kFrom, kTo, &watched, [&] {
        ++completions;
        // Counted inside the callback, because the icons go back only 0.05 s later.
        activeAtCompletion = activeIcons().size();
    });
    step();
    ASSERT_EQ(flying.size(), 15u);
    EXPECT_EQ(activeIcons().size(), 15u);
    for (SceneObject* c : flying) {
        EXPECT_EQ(c->position(), kFrom);
        EXPECT_EQ(c->localScale(), (Vector3{2, 2, 2}));
    }
    EXPECT_NEAR(flying[0]->localAngle(), 0, 1e-3);
    // The third pair is 0.5, 0.5: half of 360 is 180, and the angle may be reported with either
    // sign, hence the absolute value.
    EXPECT_NEAR(std::fabs(flying[2]->localAngle()), 180, 1e-3);

    step(frames(0.75));  // the top of the hop
    for (SceneObject* c : flying) {
        EXPECT_GE(hopOf(c), 100 - 1e-2);
        EXPECT_LE(hopOf(c), 250 + 1e-2);
    }
    // The hop factor runs from 0.4 to 1 of the jump height 250: a draw of 0 gives 100, 1 gives 250
    // and 0.5 gives 175.
    EXPECT_NEAR(hopOf(flying[0]), 100, 0.1);
    EXPECT_NEAR(hopOf(flying[1]), 250, 0.1);
    EXPECT_NEAR(hopOf(flying[2]), 175, 0.1);
    // In-quad: half the time, a quarter of the way.
    EXPECT_NEAR(flying[3]->position().x, 25, 0.5);
    EXPECT_NEAR(flying[3]->position().y, 50, 1);

    // The steps so far come to 1 + 90 + 89 = 180 frames, the full 1.5 s; the completion must fall
    // in the next two.
    step(frames(0.74));
    EXPECT_EQ(completions, 0);
    step(frames(0.02));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(activeAtCompletion, 15u);
    for (SceneObject* c : flying) {
        EXPECT_EQ(c->position(), kTo);
        EXPECT_NEAR(hopOf(c), 0, 1e-3);
    }
    step(frames(0.06));
    EXPECT_TRUE(activeIcons().empty());
    // The pool began with 3 icons and grew to the 15 this burst needed.
    EXPECT_EQ(pooler->pool.size(), 15u);
    EXPECT_EQ(completions, 1);
    // Warm now: a second burst makes no copies.
    TransitionHelper::doTransition(pooler, kFrom, kTo, &watched, {});
    step(frames(2));
    EXPECT_EQ(poolObject->childCount(), 15u);
}

TEST_F(TransitionHelperTest, OptionsShapeTheFlight) {
    struct Case {
        const char* name;
        int spawnCount;
        float spawnInterval;
        float jumpHeight;
        int starts;       // icons out after the first frame
        bool completes;
    };
    // With nothing to spawn, the start callback still runs but the completion never does.
    const Case cases[] = {
        {"none", 0, 0.05f, 0, 0, false},
        {"negative", -2, 0.05f, 0, 0, false},
        {"staggered", 3, 0.1f, 0, 1, true},
        {"flat", 2, 0, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransitionOption option;
        option.spawnCount = c.spawnCount;
        option.spawnInterval = c.spawnInterval;
        option.jumpHeight = c.jumpHeight;
        option.duration = 0.5f;
        int starts = 0, itemStarts = 0, completions = 0;
        option.onStart = [&] { ++starts; };
        option.onItemStart = [&](ItemCurveTransition* item) {
            ++itemStarts;
            EXPECT_NE(item, nullptr);
        };
        TransitionHelper::doTransition(pooler, kFrom, kTo, &option, [&] { ++completions; });
        // Checked before any step: the start callback runs inside the call, while the icons wait
        // for the next frame.
        EXPECT_EQ(starts, 1);
        step();
        EXPECT_EQ(itemStarts, c.starts);
        // Long enough for the slowest case, whose last icon starts at 0.2 s and lands at 0.7 s.
        step(frames(1.0));
        EXPECT_EQ(itemStarts, std::max(c.spawnCount, 0));
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        // No hop: no turn, the layer at rest.
        for (SceneObject* o : poolObject->children()) {
            EXPECT_NEAR(o->localAngle(), 0, 1e-3);
            EXPECT_EQ(hopOf(o), 0);
        }
        step(frames(0.2));
    }
}

TEST_F(TransitionHelperTest, StartsCountRealTimeAndTheLastIndexCompletes) {
    // At half speed the two clocks come apart: icons start at 0, 0.1 and 0.2 s of real time, but
    // each flight takes 0.4 s of it, so the landings come at 0.4, 0.5 and 0.6 s.
    engine::Time::setTimeScale(0.5f);
    TransitionOption option;
    option.spawnCount = 3;
    option.spawnInterval = 0.1f;
    option.duration = 0.2f;  // game seconds: 0.4 real
    std::vector<int> landedBefore;
    int completions = 0;
    TransitionHelper::doTransition(pooler, kFrom, kTo, &option, [&] {
        ++completions;
        int landed = 0;
        for (SceneObject* o : activeIcons()) landed += o->position() == kTo;
        landedBefore.push_back(landed);
    });
    step(frames(0.15));
    // At 0.15 s two icons are out; had the interval followed game time, the second would start
    // only at 0.2 s.
    EXPECT_EQ(activeIcons().size(), 2u);
    step(frames(0.1));
    EXPECT_EQ(activeIcons().size(), 3u);
    step(frames(0.3));
    // At 0.55 s two icons have landed, yet the completion waits for the third.
    EXPECT_EQ(completions, 0);
    step(frames(0.2));
    EXPECT_EQ(completions, 1);
    // One call, made when the last icon is at its target and the two earlier ones have not gone
    // back yet.
    EXPECT_EQ(landedBefore, std::vector<int>{3});
}

TEST_F(TransitionHelperTest, ReusedIconsKeepTheirAngleWithoutHopAndTheirRestScale) {
    TransitionOption option;
    option.spawnCount = 1;
    option.duration = 0.1f;
    option.despawnDelay = 0;
    option.scale = 1.5f;
    option.jumpHeight = 40;
    option.maxRandomAngle = 90;
    engine::Random::scriptFloats({1, 1});
    TransitionHelper::doTransition(pooler, kFrom, kTo, &option, {});
    step(frames(0.3));
    ASSERT_EQ(pooler->pool.size(), 3u);
    // A returned icon goes to the back of the pool and is the next one handed out, so the second
    // flight reuses this very icon.
    SceneObject* used = pooler->pool.back().get();
    EXPECT_NEAR(used->localAngle(), 90, 1e-3);

    // Without a hop the angle is not touched, so the 90° from the first flight must still be
    // there.
    option.jumpHeight = 0;
    TransitionHelper::doTransition(pooler, kFrom, kTo, &option, {});
    step();
    ASSERT_EQ(activeIcons().size(), 1u);
    EXPECT_EQ(activeIcons()[0], used);
    EXPECT_NEAR(used->localAngle(), 90, 1e-3);
    EXPECT_EQ(used->localScale(), (Vector3{3, 3, 3}));  // 1.5 × the rest scale 2, not × the last flight's
}

TEST_F(TransitionHelperTest, PoolGoneMidFlightEndsItQuietly) {
    TransitionOption option;
    option.spawnCount = 4;
    option.spawnInterval = 0.1f;
    option.jumpHeight = 30;
    int completions = 0;
    TransitionHelper::doTransition(pooler, kFrom, kTo, &option, [&] { ++completions; });
    step(frames(0.15));
    EXPECT_EQ(activeIcons().size(), 2u);
    // Two icons are in the air and two have yet to start; the pool takes its children with it, and
    // the remaining starts must find it gone without raising an error.
    SceneObject::destroy(poolObject.get());
    step(frames(2));
    EXPECT_FALSE(poolObject);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine::Runtime::handlerErrors(), 0u);
}

TEST_F(TransitionHelperTest, LandedIconsOfAGonePoolAreDestroyed) {
    TransitionOption option;
    option.duration = 0.1f;
    option.despawnDelay = 0.5f;
    Handle<SceneObject> flown;
    TransitionHelper::doTransition(pooler, kFrom, kTo, &option, [&] { flown = activeIcons().at(0); });
    step(frames(0.2));
    ASSERT_TRUE(flown);
    // The icon leaves the pool's tree while it waits; its pool goes meanwhile.
    flown->setParent(nullptr, true);
    SceneObject::destroy(poolObject.get());
    step(frames(0.5));
    EXPECT_FALSE(flown);
}

TEST_F(TransitionHelperTest, AnIconThePoolCannotGiveStillCompletes) {
    Handle<SceneObject> bare = SceneObject::create("bare");
    // This pooler has no template and so no icon to give. The last index still completes, so a
    // caller waiting for the callback is not left hanging.
    auto* empty = bare->addComponent<ObjectPooler>();
    engine::Log::setEnabled(false);
    int completions = 0;
    TransitionOption option;
    option.spawnCount = 2;
    TransitionHelper::doTransition(empty, kFrom, kTo, &option, [&] { ++completions; });
    step(frames(0.2));
    EXPECT_EQ(completions, 1);
    // A null pooler, by contrast, never completes. The cast is needed because a bare nullptr would
    // fit both the pooler and the single-item overload.
    TransitionHelper::doTransition(static_cast<ObjectPooler*>(nullptr), kFrom, kTo, &option, [&] { ++completions; });
    step(frames(0.2));
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionHelperTest, DefaultStartPlaysTheCollectSoundOfTheCurrentManager) {
    TransitionOption option = TransitionHelper::defaultOption();
    // The sound belongs to the start callback, so it plays even when no icon flies. The option is
    // a copy, which leaves the shared default unchanged.
    option.spawnCount = 0;
    TransitionHelper::doTransition(pooler, kFrom, kTo, &option, {});  // no manager yet: silent
    engine::AudioLog::clear();
    Handle<SceneObject> soundObject = SceneObject::create("SoundManager");
    soundObject->setActive(false);
    auto* sound = soundObject->addComponent<SoundManager>();
    sound->soundSources.emplace_back(SceneObject::create("fx", soundObject.get())->addComponent<engine::AudioSource>());
    sound->resourceCollect = engine::AudioClips::add("collect", 1);
    // Activated only once its source and clip are in place, so the manager is complete when it
    // becomes the current one.
    soundObject->setActive(true);
    TransitionHelper::doTransition(pooler, kFrom, kTo, &option, {});
    EXPECT_EQ(engine::AudioLog::countOf("collect"), 1u);
}

// Adds items copied straight from the icon template, which belong to no pool, so a transition must
// destroy or keep them itself.
class SingleItemTest : public TransitionHelperTest {
protected:
    ItemCurveTransition* makeItem() {
        return SceneObject::instantiate(*icon->getComponent<ItemCurveTransition>());
    }
};

TEST_F(SingleItemTest, FliesOnceAfterItsDelayAndIsDestroyedOrKept) {
    struct Case {
        float despawnDelay;
        bool kept;
    };
    // A delay of 0.2 s ends with the item destroyed; a negative one keeps it.
    for (const Case c : {Case{0.2f, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.despawnDelay);
        ItemCurveTransition* item = makeItem();
        // The raw item pointer dangles once the object is destroyed; the handle can still be asked
        // whether it exists.
        const Handle<SceneObject> object(item->owner());
        EXPECT_EQ(item->jumpLayer.get(), object->child(0));
        EXPECT_EQ(item->iconLayer.get(), object->child(0)->child(0));
        object->setPosition({-5, -5, 0});
        TransitionOption option;
        option.spawnInterval = 0.1f;
        option.jumpHeight = 80;
        option.despawnDelay = c.despawnDelay;
        option.scale = 0.5f;
        engine::Random::scriptFloats({0.5f, 0});
        int completions = 0;
        TransitionHelper::doTransition(item, kFrom, kTo, &option, [&] { ++completions; });
        // For a single item the interval is the wait before it starts. At 0.05 s it is still where
        // the caller put it and has not been moved to the start point.
        step(frames(0.05));
        EXPECT_EQ(object->position(), (Vector3{-5, -5, 0}));
        step(frames(0.1));
        // 0.5 × the rest scale 2 = 1.
        EXPECT_EQ(object->localScale(), (Vector3{1, 1, 1}));
        EXPECT_NEAR(object->localAngle(), 0, 1e-3);  // half of maxRandomAngle 0
        step(frames(0.45));
        // Now at 0.6 s, the 0.1 s wait plus half the flight, which is the top of the hop: 80 × 0.5
        // = 40.
        EXPECT_NEAR(hopOf(object.get()), 40, 0.5);  // the lowest factor for a single item is 0.5
        step(frames(0.6));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(object->position(), kTo);
        step(frames(0.3));
        EXPECT_EQ(static_cast<bool>(object), c.kept);
    }
}

TEST_F(SingleItemTest, ItemGoneBeforeItStartsIsDropped) {
    ItemCurveTransition* item = makeItem();
    int completions = 0;
    TransitionHelper::doTransition(item, kFrom, kTo, nullptr, [&] { ++completions; });
    // Destroyed before any frame has run, so the start finds no item. Unlike an icon the pool
    // cannot give, this drops the transition without a completion.
    SceneObject::destroy(item->owner());
    step(frames(1.5));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine::Runtime::handlerErrors(), 0u);
}

}  // namespace
}  // namespace Quorin::test
