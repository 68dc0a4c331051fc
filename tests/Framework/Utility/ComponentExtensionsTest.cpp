/*
 * Exercises the helper functions for scene objects and components: interface lookups, delayed
 * calls, random offsets, alpha and active setters, and label texts. The small types declared first
 * give the lookups something to find: an interface, a second one derived from it, a component
 * implementing both and a component implementing neither. Most tests build a few scene objects and
 * check the result at once, while the delayed calls need frames to be stepped.
 */
#include "Framework/Utility/ComponentExtensions.h"

#include <gtest/gtest.h>

#include "Engine/Random.h"
#include "Engine/Text.h"
#include "tests/Engine/EngineFixture.h"

namespace {

using engine::Handle;
using engine::SceneObject;

struct Clickable {
    virtual ~Clickable() = default;
    virtual int id() const = 0;
};
// An interface reached only through another one.
struct LongClickable : Clickable {};

// Clickable is no component and is only an indirect base here, so a lookup has to go from the
// component to the interface by its dynamic type.
struct Button : engine::Component, LongClickable {
    explicit Button(int i = 0) : value(i) {}
    int id() const override { return value; }
    int value;
};
struct Plain : engine::Component {};

class ComponentExtensionsTest : public engine::test::EngineTest {
protected:
    void TearDown() override {
        // Scripted draws that a test leaves unused would otherwise reach the next test that draws
        // a random number.
        engine::Random::clearScript();
        EngineTest::TearDown();
    }
};

TEST_F(ComponentExtensionsTest, InterfaceLookupsFollowComponentOrderAndSkipInactiveChildren) {
    Handle<SceneObject> root = SceneObject::create("root");
    EXPECT_EQ(ComponentExtensions::GetInterface<Clickable>(*root), nullptr);
    EXPECT_TRUE(ComponentExtensions::GetInterfaces<Clickable>(*root).empty());

    // Plain comes first and implements no interface, so the lookups must pass over it to reach the
    // button with id 1.
    root->addComponent<Plain>();
    root->addComponent<Button>(1);
    root->addComponent<Button>(2);
    ASSERT_NE(ComponentExtensions::GetInterface<Clickable>(*root), nullptr);
    EXPECT_EQ(ComponentExtensions::GetInterface<Clickable>(*root)->id(), 1);
    EXPECT_EQ(ComponentExtensions::GetInterfaces<LongClickable>(*root).size(), 2u);

    Handle<SceneObject> shown = SceneObject::create("shown", root.get());
    shown->addComponent<Button>(3);
    Handle<SceneObject> hidden = SceneObject::create("hidden", root.get());
    hidden->addComponent<Button>(4);
    hidden->setActive(false);
    std::vector<int> ids;
    for (auto* c : ComponentExtensions::GetInterfacesInChildren<Clickable>(*root)) ids.push_back(c->id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // The search also skips the object it starts from when that is inactive, so button 4 is not
    // found even from its own object.
    EXPECT_EQ(ComponentExtensions::GetInterfaceInChildren<Clickable>(*hidden), nullptr);
}

TEST_F(ComponentExtensionsTest, AddUniqueComponentAddsOnce) {
    Handle<SceneObject> o = SceneObject::create("o");
    Plain* first = ComponentExtensions::addUniqueComponent<Plain>(*o);
    // The second call returns the component that is already there, so callers can use it as
    // get-or-add.
    EXPECT_EQ(ComponentExtensions::addUniqueComponent<Plain>(*o), first);
    EXPECT_EQ(o->componentCount(), 1u);
}

TEST_F(ComponentExtensionsTest, InvokeDelayedWaitsGameTimeAndEndsWithItsObject) {
    Handle<SceneObject> o = SceneObject::create("o");
    Plain* host = o->addComponent<Plain>();
    int zero = 0, later = 0, stopped = 0;
    ComponentExtensions::invokeDelayed(*host, 0, [&] { ++zero; });
    ComponentExtensions::invokeDelayed(*host, 0.1f, [&] { ++later; });
    // Has the same delay as the call before it, so the only thing that can keep this count at 0 is
    // stopRoutine.
    engine::RoutineRef ref = ComponentExtensions::invokeDelayed(*host, 0.1f, [&] { ++stopped; });
    ComponentExtensions::invokeDelayed(*host, 0, {});  // no action: waits and does nothing
    EXPECT_EQ(zero, 0);  // never inside the call
    step();
    EXPECT_EQ(zero, 1);
    host->stopRoutine(ref);
    step(12);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(stopped, 0);

    int orphan = 0;
    ComponentExtensions::invokeDelayed(*host, 0.05f, [&] { ++orphan; });
    SceneObject::destroy(o.get());
    // Runs well past the 0.05 s wait. The routine belongs to the destroyed object's component and
    // must end with it, since the action could refer to things that are gone.
    step(20);
    EXPECT_EQ(orphan, 0);
}

TEST_F(ComponentExtensionsTest, RandomOffsetsDrawXThenYThenZ) {
    // A draw from 0 to 1 maps linearly onto -range to range: with range 2, 0 gives -2, 0.5 gives 0
    // and 1 gives 2. The 2D form leaves z at 0.
    engine::Random::scriptFloats({0.0f, 1.0f});
    EXPECT_EQ(ComponentExtensions::getRandomOffsetPosition(2, Dimension::TwoD), (engine::Vector3{-2, 2, 0}));
    engine::Random::scriptFloats({1.0f, 0.5f, 0.0f});
    EXPECT_EQ(ComponentExtensions::getRandomOffsetPosition(2, Dimension::ThreeD), (engine::Vector3{2, 0, -2}));
    engine::Random::scriptFloats({1.0f});
    EXPECT_EQ(ComponentExtensions::getRandomSignedNumber(3), 3.f);
}

TEST_F(ComponentExtensionsTest, AlphaAndActiveHelpersKeepTheRest) {
    const engine::Color c{0.1f, 0.2f, 0.3f, 1};
    EXPECT_EQ(ComponentExtensions::withAlpha(c, 0.5f), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    Handle<SceneObject> o = SceneObject::create("sprite");
    auto* r = o->addComponent<engine::SpriteRenderer>();
    r->color = c;
    ComponentExtensions::setAlpha(*r, 0.25f);
    EXPECT_EQ(r->color, (engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
    auto* label = o->addComponent<engine::Text>();
    label->color = c;
    ComponentExtensions::setAlpha(*label, 0.75f);
    EXPECT_EQ(label->color, (engine::Color{0.1f, 0.2f, 0.3f, 0.75f}));

    // The empty handle in the middle must be passed over without ending the loop, so the object
    // after it is switched off too.
    std::vector<Handle<SceneObject>> objects = {SceneObject::create("a"), Handle<SceneObject>(), SceneObject::create("b")};
    ComponentExtensions::setActiveAll(objects, false);
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_FALSE(objects[2]->activeSelf());
    ComponentExtensions::setActiveTrue(*objects[0]);
    EXPECT_TRUE(objects[0]->activeSelf());
}

// The labels of the button's object and active descendants, in engine order.
TEST_F(ComponentExtensionsTest, SecondAndThirdTextsGoToTheirLabelWhenThereIsOne) {
    Handle<SceneObject> button = SceneObject::create("button");
    auto* host = button->addComponent<Plain>();
    auto* first = button->addComponent<engine::Text>();
    first->text = "first";
    ComponentExtensions::setTextSecondary(*host, "two");
    EXPECT_EQ(first->text, "first");  // a single label: nothing changes

    Handle<SceneObject> hidden = SceneObject::create("hidden", button.get());
    auto* skipped = hidden->addComponent<engine::Text>();
    // The inactive label lies between the first and second ones in child order. It must not take
    // up a position, or the second text would end up here.
    hidden->setActive(false);
    auto* second = SceneObject::create("second", button.get())->addComponent<engine::Text>();
    ComponentExtensions::setTextSecondary(*host, "two");
    // Only two labels are active at this point, so the third text has no target and no label
    // changes.
    ComponentExtensions::setTextTertiary(*host, "three");
    EXPECT_EQ(second->text, "two");
    EXPECT_EQ(skipped->text, "");
    EXPECT_EQ(first->text, "first");

    auto* third = SceneObject::create("third", button.get())->addComponent<engine::Text>();
    ComponentExtensions::setTextTertiary(*host, "three");
    EXPECT_EQ(third->text, "three");
}

}  // namespace
