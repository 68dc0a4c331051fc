/*
 * Tests the two ways a component can publish itself as the single instance of its class. Among
 * non-persistent copies the newest is published. Among persistent ones the first stays, also
 * across scene loads, and a later copy destroys its own object. In both modes an instance that is
 * gone reads as null.
 */
#include "Framework/Utility/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include "Engine/SceneManager.h"
#include "Framework/Utility/DontDestroyOnLoad.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

// Smallest possible singleton; the inherited constructor takes the persistent flag that make
// passes through addComponent.
struct Holder : SingletonBehaviour<Holder> {
    using SingletonBehaviour::SingletonBehaviour;
};

class SingletonBehaviourTest : public engine::test::EngineTest {
protected:
    // The handle stored in keep tests false once the object is destroyed, so a test can check for
    // that without touching a dead pointer.
    template <typename T>
    static T* make(const char* name, bool persistent, Handle<SceneObject>* keep = nullptr) {
        Handle<SceneObject> o = SceneObject::create(name);
        if (keep) *keep = o;
        return o->addComponent<T>(persistent);
    }
};

TEST_F(SingletonBehaviourTest, TheLastNonPersistentCopyWinsAndAGoneOneReadsAsNone) {
    Holder* a = make<Holder>("a", false);
    Handle<SceneObject> bObj;
    Holder* b = make<Holder>("b", false, &bObj);
    EXPECT_EQ(Holder::instance(), b);
    EXPECT_NE(Holder::instance(), a);

    SceneObject::destroy(bObj.get());
    step();
    // a is still alive here, but it was replaced by b and is not put back when b goes.
    EXPECT_EQ(Holder::instance(), nullptr);
}

TEST_F(SingletonBehaviourTest, ASecondPersistentCopyDestroysItselfEvenOnAnUnrelatedObject) {
    Handle<SceneObject> firstObj, secondObj;
    auto* first = make<DontDestroyOnLoad>("first", true, &firstObj);
    make<DontDestroyOnLoad>("second", true, &secondObj);
    EXPECT_EQ(DontDestroyOnLoad::instance(), first);
    EXPECT_TRUE(firstObj->isPersistent());
    // Destruction is deferred: the copy is only marked here, and its handle turns false after the
    // next step.
    EXPECT_TRUE(secondObj->isDestroyPending());
    step();
    EXPECT_FALSE(secondObj);
    EXPECT_EQ(DontDestroyOnLoad::instance(), first);
}

// Loading the scene again makes a new copy; it is gone by the end of that same frame.
TEST_F(SingletonBehaviourTest, ReloadingTheSceneKeepsTheFirstAndRemovesTheCopyInTheSameFrame) {
    // Set again by the scene callback on each load, so after the second load it refers to the copy
    // and not to the first holder.
    Handle<SceneObject> lastMade;
    engine::SceneManager::registerScene("SingletonBehaviourTest.Scene", [&] {
        lastMade = SceneObject::create("holder");
        lastMade->addComponent<Holder>(true);
    });
    engine::SceneManager::load("SingletonBehaviourTest.Scene");
    Holder* first = Holder::instance();
    ASSERT_NE(first, nullptr);

    // The load is carried out within the next step, where the copy is both made and removed.
    engine::SceneManager::loadAsync("SingletonBehaviourTest.Scene");
    step();
    EXPECT_EQ(engine::SceneManager::loadsDone(), 2u);
    EXPECT_FALSE(lastMade);
    EXPECT_EQ(Holder::instance(), first);
}

// Nothing normally destroys a persistent instance; if something does, the next copy takes over
// instead of every later copy rejecting itself against an object that no longer exists.
TEST_F(SingletonBehaviourTest, AfterAPersistentInstanceIsGoneTheNextCopyTakesOver) {
    Handle<SceneObject> firstObj;
    make<Holder>("first", true, &firstObj);
    SceneObject::destroy(firstObj.get());
    step();
    EXPECT_EQ(Holder::instance(), nullptr);
    Handle<SceneObject> nextObj;
    Holder* next = make<Holder>("next", true, &nextObj);
    EXPECT_EQ(Holder::instance(), next);
    EXPECT_FALSE(nextObj->isDestroyPending());
}

}  // namespace
}  // namespace Quorin
