/*
 * Checks InstanceStack, which lists the enabled components of a type in the order they were
 * enabled and gives the last one as the instance. Canvas counts its refreshes and can run a hook
 * in each, which lets the tests record the walk of refreshAll or change the list in the middle of
 * it. Disabling or destroying an object takes it off the list.
 */
#include "Framework/Utility/InstanceStack.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

struct Canvas : InstanceStack<Canvas> {
    void refresh() override {
        ++refreshes;
        if (onRefresh) onRefresh();
    }
    int refreshes = 0;
    std::function<void()> onRefresh;
};

class InstanceStackTest : public engine::test::EngineTest {
protected:
    // Adding the component enables it, so the new canvas is already the instance and has been
    // refreshed once on return. The optional handle gives access to its object.
    static Canvas* make(const char* name, Handle<SceneObject>* keep = nullptr) {
        Handle<SceneObject> o = SceneObject::create(name);
        if (keep) *keep = o;
        return o->addComponent<Canvas>();
    }
};

TEST_F(InstanceStackTest, TheLastEnabledIsTheInstance) {
    EXPECT_EQ(Canvas::instance(), nullptr);
    Canvas* a = make("a");
    Handle<SceneObject> bObj;
    Canvas* b = make("b", &bObj);
    EXPECT_EQ(Canvas::instance(), b);
    // The list goes from a, b to a alone, and back to a, b when the object is active again.
    bObj->setActive(false);
    EXPECT_EQ(Canvas::instance(), a);
    bObj->setActive(true);  // enabled again: to the end
    EXPECT_EQ(Canvas::instance(), b);
    a->setEnabled(false);
    b->setEnabled(false);
    EXPECT_EQ(Canvas::instance(), nullptr);
}

TEST_F(InstanceStackTest, EnablingRefreshesOnceAndRefreshAllWalksInEnableOrder) {
    Canvas::refreshAll();  // nothing listed: nothing happens
    std::vector<std::string> order;
    Canvas* a = make("a");
    Canvas* b = make("b");
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(b->refreshes, 1);
    // Hooks are set after creation, so the refresh done on enabling is not in the recorded order.
    a->onRefresh = [&] { order.push_back("a"); };
    b->onRefresh = [&] { order.push_back("b"); };
    Canvas::refreshAll();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(InstanceStackTest, ADestroyedObjectLeavesTheList) {
    Handle<SceneObject> aObj;
    make("a", &aObj);
    SceneObject::destroy(aObj.get());
    step();
    EXPECT_EQ(Canvas::instance(), nullptr);
    Canvas::refreshAll();
}

// A refresh that disables a later object during refreshAll: the later one is skipped, nothing breaks.
TEST_F(InstanceStackTest, ARefreshThatDisablesAnotherDuringRefreshAllSkipsIt) {
    Canvas* a = make("a");
    Canvas* b = make("b");
    a->onRefresh = [b] { b->setEnabled(false); };
    Canvas::refreshAll();
    // The count stays at the 1 from enabling; a walk over an old copy of the list would have made
    // it 2.
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_EQ(Canvas::instance(), a);
}

}  // namespace
}  // namespace Quorin
