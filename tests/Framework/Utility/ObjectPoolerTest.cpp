/*
 * Exercises two poolers that hand out copies of a template object. ObjectPooler keeps only idle
 * copies in its pool, so a copy must be pushed back before it can be pulled again.
 * ObjectPoolerInactive keeps its copies listed while they are out and treats an inactive one as
 * free. Destruction takes effect at the next step(), so the tests use handles, which read as empty
 * afterwards, for objects that may die.
 */
#include "Framework/Utility/ObjectPooler.h"

#include <gtest/gtest.h>

#include "Engine/Runtime.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Engine/LogCapture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Vector3;

// Component on the pooled template. Its value shows which template a copy came from, and enabledAt
// records where the copy stood at the moment it was enabled.
struct Marker : engine::Component {
    int value = 7;
    Vector3 enabledAt{-1, -1, -1};
    void onEnable() override { enabledAt = owner()->position(); }
};

class ObjectPoolerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bullet = SceneObject::createTemplate("bullet");
        bullet->addComponent<Marker>();
    }

    // Puts the pooler on a holder template and instantiates that under the "pool" object. The
    // pooler's owner is therefore a child of poolObject, and destroying or deactivating poolObject
    // reaches the pooler through its parent.
    template <typename P = ObjectPooler>
    P* makePooler(bool withTemplate = true) {
        Handle<SceneObject> o = SceneObject::create("pool");
        poolObject = o;
        // Fields are set before the creation handler runs, as a template's authored values are.
        Handle<SceneObject> holder = SceneObject::createTemplate("holder");
        P* p = holder->addComponent<P>();
        if (withTemplate) p->templateObject = bullet;
        P* live = SceneObject::instantiate(*p, o.get());
        return live;
    }

    Handle<SceneObject> bullet;
    Handle<SceneObject> poolObject;
};

TEST_F(ObjectPoolerTest, PrewarmsInactiveCopiesAndMakesMoreOnDemand) {
    ObjectPooler* p = makePooler();
    SceneObject* host = p->owner();
    ASSERT_EQ(host->childCount(), 5u);
    for (SceneObject* c : host->children()) EXPECT_FALSE(c->activeSelf());

    // Five copies are prewarmed, so the sixth pull has to create one.
    for (int i = 0; i < 6; ++i) {
        SceneObject* copy = p->pullObject();
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->activeSelf());  // the plain pull leaves it hidden
        EXPECT_EQ(copy->parent(), host);
    }
    EXPECT_EQ(host->childCount(), 6u);
    EXPECT_TRUE(p->pool.empty());  // the on-demand copy is not remembered until returned
    EXPECT_EQ(p->pullCastedObject<Marker>(true)->value, 7);
}

TEST_F(ObjectPoolerTest, LastReturnedIsHandedOutFirstAndComesBackUnderThePooler) {
    ObjectPooler* p = makePooler();
    SceneObject* a = p->pullObject(true);
    SceneObject* b = p->pullObject(true);
    Handle<SceneObject> elsewhere = SceneObject::create("elsewhere");
    elsewhere->setPosition({100, 0, 0});
    b->setParent(elsewhere.get(), false);
    b->setLocalPosition({5, 0, 0});

    p->pushObject(a);
    p->pushObject(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->parent(), p->owner());
    // 100 from the parent plus 5 local; moving back under the pooler must not shift the copy in
    // the world.
    EXPECT_EQ(b->position(), (Vector3{105, 0, 0}));  // world placement kept

    EXPECT_EQ(p->pullObject(), b);
    EXPECT_EQ(p->pullObject(), a);
}

TEST_F(ObjectPoolerTest, PlacedBeforeShown) {
    ObjectPooler* p = makePooler();
    SceneObject* copy = p->pullObjectNSetPosition({3, 4, 0}, true);
    EXPECT_TRUE(copy->activeSelf());
    // onEnable ran after the move. Activating first would have recorded the earlier position.
    EXPECT_EQ(copy->getComponent<Marker>()->enabledAt, (Vector3{3, 4, 0}));  // shown where it was put
    EXPECT_EQ(p->pullCastedObjectNSetPosition<Marker>({1, 1, 0}, false)->owner()->position(), (Vector3{1, 1, 0}));
}

TEST_F(ObjectPoolerTest, WithoutTemplateNothingIsMadeUntilOneIsSet) {
    engine::test::LogCapture log;
    ObjectPooler* p = makePooler(false);
    EXPECT_EQ(p->owner()->childCount(), 0u);
    EXPECT_TRUE(log.lines.empty());  // no template is not an error until something is pulled
    EXPECT_EQ(p->pullObject(true), nullptr);
    EXPECT_EQ(p->pullCastedObject<Marker>(true), nullptr);
    EXPECT_EQ(p->pullObjectNSetPosition({1, 0, 0}, true), nullptr);
    // One line for each of the three failed pulls.
    EXPECT_EQ(log.lines.size(), 3u);

    // Must come before setTemplate, which prewarms with the size it finds.
    p->initSize = 2;
    p->setTemplate(bullet);
    EXPECT_EQ(p->pool.size(), 2u);
    EXPECT_NE(p->pullObject(), nullptr);
}

TEST_F(ObjectPoolerTest, SetTemplateDropsIdleCopiesAndAdoptsReturnedOldOnes) {
    ObjectPooler* p = makePooler();
    Handle<SceneObject> out = p->pullObject(true);
    Handle<SceneObject> idle = p->pool.front();
    Handle<SceneObject> shell = SceneObject::createTemplate("shell");
    shell->addComponent<Marker>()->value = 9;

    p->setTemplate(shell);
    // Lets the destruction of the old idle copies complete, so that their handles read empty.
    step();
    EXPECT_FALSE(idle);  // destroyed
    ASSERT_TRUE(out);    // handed out before: untouched
    ASSERT_EQ(p->pool.size(), 5u);
    EXPECT_EQ(p->pool.back()->getComponent<Marker>()->value, 9);

    // A copy of the former template is still accepted, and being the last returned it comes out
    // before the new ones.
    p->pushObject(out.get());
    EXPECT_EQ(p->pullObject(), out.get());
}

TEST_F(ObjectPoolerTest, BrokenReturnsAndDeadEntriesAreSafe) {
    ObjectPooler* p = makePooler();
    // With size 0, setting the template again empties the pool, so the counts below concern only
    // the copy pulled here.
    p->initSize = 0;
    p->setTemplate(bullet);
    SceneObject* a = p->pullObject(true);

    p->pushObject(a);
    p->pushObject(a);  // twice: kept once, so two pulls cannot share it
    EXPECT_EQ(p->pool.size(), 1u);
    p->pushObject(nullptr);

    SceneObject::destroy(p->pool.front().get());  // an idle copy destroyed by someone else
    step();
    // The only entry is dead, so the pull has to pass over it and make a new copy.
    SceneObject* fresh = p->pullObject(true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isDestroyPending());
}

TEST_F(ObjectPoolerTest, CopiesReturnedToADestroyedPoolAreDestroyed) {
    // A handle rather than a raw pointer, because the pooler itself is destroyed during the test.
    Handle<ObjectPooler> p = makePooler();
    Handle<SceneObject> kept = p->pullObject(true);
    kept->setParent(nullptr);  // out in the scene, so it outlives the pool
    Handle<SceneObject> late = p->pullObject(true);
    late->setParent(nullptr);

    SceneObject::destroy(poolObject.get());
    p->pushObject(late.get());  // in the frame of the destroy: the pool is dying
    EXPECT_FALSE(late->activeSelf());
    step();
    EXPECT_FALSE(p);
    EXPECT_FALSE(late);

    // The static form takes the pooler's handle, so it can be called once the pooler is gone; with
    // no pool to go back to, the copy is destroyed.
    ObjectPooler::returnToPool(p, kept.get());  // after: the handle reads none
    step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(engine::Runtime::objectCount(), 2u);  // the two templates
}

TEST_F(ObjectPoolerTest, DestroyingThePoolerComponentTakesItsIdleCopies) {
    ObjectPooler* p = makePooler();
    Handle<SceneObject> out = p->pullObject(true);
    SceneObject* host = p->owner();
    // Destroys the component only; its host object stays. Of the five prewarmed copies the four
    // idle ones go, leaving the one handed out.
    SceneObject::destroy(p);
    step();
    ASSERT_TRUE(out);
    EXPECT_EQ(host->childCount(), 1u);
}

TEST_F(ObjectPoolerTest, InactivePoolHandsOutTheFirstInactiveCopy) {
    auto* p = makePooler<ObjectPoolerInactive>();
    ASSERT_EQ(p->pool.size(), 5u);
    SceneObject* first = p->pullObject();
    EXPECT_TRUE(first->activeSelf());  // comes out active, unlike the base
    EXPECT_EQ(first, p->pool[0].get());

    SceneObject* second = p->pullObject();
    EXPECT_EQ(second, p->pool[1].get());
    // Being inactive is all that marks a copy as free here, and the search starts at the front, so
    // pool[0] is found again before pool[2].
    first->setActive(false);  // switched itself off: free again without a push
    EXPECT_EQ(p->pullObject(), first);

    // Pulled but left inactive: still free, so the next pull takes it too.
    SceneObject* hidden = p->pullObject(false);
    EXPECT_EQ(p->pullObject(), hidden);

    SceneObject* placed = p->pullObjectNSetPosition({2, 2, 0}, true);
    EXPECT_TRUE(placed->activeSelf());
    // The placed copy is active and so counts as taken.
    EXPECT_NE(p->pullObject(), placed);

    p->pushObject(second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->parent(), p->owner());
}

TEST_F(ObjectPoolerTest, InactivePoolGrowsAndRemembersNewCopies) {
    auto* p = makePooler<ObjectPoolerInactive>();
    for (int i = 0; i < 7; ++i) p->pullObject();
    // The five prewarmed copies and the two made on demand are all still listed while in use,
    // whereas the base pooler's list would be empty.
    EXPECT_EQ(p->pool.size(), 7u);
    EXPECT_EQ(p->owner()->childCount(), 7u);
}

TEST_F(ObjectPoolerTest, EnablingAnInactivePoolHidesEveryCopy) {
    auto* p = makePooler<ObjectPoolerInactive>();
    SceneObject* inUse = p->pullObject();
    poolObject->setActive(false);
    poolObject->setActive(true);
    // activeSelf is the copy's own flag. The toggle of the parent alone leaves it set, as the
    // second half shows, so it was the pooler that cleared it on being enabled.
    EXPECT_FALSE(inUse->activeSelf());

    p->resetOnEnabled = false;
    inUse = p->pullObject();
    poolObject->setActive(false);
    poolObject->setActive(true);
    EXPECT_TRUE(inUse->activeSelf());
}

TEST_F(ObjectPoolerTest, InactivePoolCopyReturnedWhileThePoolDiesIsNotLeft) {
    auto* p = makePooler<ObjectPoolerInactive>();
    Handle<SceneObject> out = p->pullObject();
    // Moved out from under the pool, so that only the push below, and not the destruction of its
    // parent, can remove it.
    out->setParent(nullptr);
    SceneObject::destroy(poolObject.get());
    p->pushObject(out.get());
    step();
    EXPECT_FALSE(out);
}

}  // namespace
}  // namespace Quorin
