/*
 * Checks the tree of scene objects: order of siblings, activity and transforms passed down from
 * parents, component lookups, copies of templates, and scenes that replace one another. Recorder
 * components note their lifecycle events in a journal that take() returns and empties, so a test
 * calls it once to drop earlier events and again to see those it is about. step() runs one frame;
 * destroying an object, or loading a scene from within a frame, takes effect at the end of that
 * frame, so checks before and after a step may differ.
 */
#include "Engine/SceneObject.h"

#include "Engine/SceneManager.h"
#include "Engine/TemplateStore.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class SceneObjectTest : public EngineTest {};

// Not a component, only an interface that one implements. Looking it up has to cross from the
// component to its other base, which needs a polymorphic type.
struct Shape {
    virtual ~Shape() = default;
    virtual int sides() const = 0;
};
struct Square : Component, Shape {
    int sides() const override { return 4; }
};
// Holds a handle of each kind that copying has to treat: to an object and a component inside the
// template, to an object outside it, and several in a vector.
struct Linked : Component {
    Handle<SceneObject> target;
    Handle<Recorder> recorder;
    Handle<SceneObject> outside;
    std::vector<Handle<SceneObject>> list;
    int value = 0;
};

TEST_F(SceneObjectTest, HierarchyAndSiblings) {
    auto p = SceneObject::create("p");
    auto a = SceneObject::create("a", p.get());
    auto b = SceneObject::create("b", p.get());
    auto c = SceneObject::create("c", p.get());
    EXPECT_EQ(p->childCount(), 3u);
    EXPECT_EQ(b->siblingIndex(), 1u);
    // The order goes from a b c to b c a, and c at index 0 then makes it c b a.
    a->setAsLastSibling();
    EXPECT_EQ(p->child(2), a.get());
    EXPECT_EQ(p->child(0), b.get());
    c->setSiblingIndex(0);
    EXPECT_EQ(p->child(0), c.get());
    auto g = SceneObject::create("g", a.get());
    // A path is followed from the object it is called on, whose own name is not part of it; a step
    // that matches nothing gives null.
    EXPECT_EQ(p->findChild("a/g"), g.get());
    EXPECT_EQ(p->findChild("a/x"), nullptr);
    EXPECT_TRUE(g->isChildOf(p.get()));
    g->setParent(nullptr);
    EXPECT_EQ(g->parent(), nullptr);
    EXPECT_EQ(a->childCount(), 0u);
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsParents) {
    auto p = SceneObject::create("p");
    auto c = SceneObject::create("c", p.get());
    p->setActive(false);
    // An object's own flag does not change when its parent is switched off; only the combined
    // state does.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    auto q = SceneObject::create("q");
    // Added while the object is inactive, the recorder has not run its create handler yet, which
    // is why create and enable both appear after the move.
    c->addComponent<Recorder>("c");
    take();
    c->setParent(q.get());  // moving under an active parent activates it
    EXPECT_EQ(take(), (std::vector<std::string>{"c:create", "c:enable"}));
}

TEST_F(SceneObjectTest, WorldTransformThroughParents) {
    auto p = SceneObject::create("p");
    p->setLocalPosition({10, 0, 0});
    p->setLocalAngle(90);
    p->setLocalScale({2, 2, 1});
    auto c = SceneObject::create("c", p.get());
    c->setLocalPosition({1, 0, 0});
    // Scale first, then turn, then shift: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    EXPECT_TRUE(approximately(c->position(), Vector3{10, 2, 0}, 1e-4f));
    EXPECT_NEAR(c->rotation().zAngle(), 90, 1e-3);
    c->setPosition({0, 0, 0});
    EXPECT_TRUE(approximately(c->position(), Vector3{0, 0, 0}, 1e-4f));
    // With true the world placement is kept, so the parent's scale of 2 moves into the object's
    // own local scale.
    c->setParent(nullptr, true);
    EXPECT_TRUE(approximately(c->localPosition(), Vector3{0, 0, 0}, 1e-4f));
    EXPECT_TRUE(approximately(c->localScale(), Vector3{2, 2, 1}, 1e-4f));
}

// World values are kept per object: every change above an object, made after its values were
// read, shows at its next read, however deep it sits.
TEST_F(SceneObjectTest, CachedWorldValuesFollowEveryChangeAbove) {
    auto g = SceneObject::create("g");
    auto p = SceneObject::create("p", g.get());
    auto c = SceneObject::create("c", p.get());
    c->setLocalPosition({1, 0, 0});
    // Reading here matters: it fills the kept value that the next change above has to make stale.
    // The later reads do the same for the changes that follow them.
    EXPECT_TRUE(approximately(c->position(), Vector3{1, 0, 0}, 1e-5f));
    g->setLocalPosition({0, 5, 0});
    EXPECT_TRUE(approximately(c->position(), Vector3{1, 5, 0}, 1e-5f));
    EXPECT_TRUE(approximately(p->position(), Vector3{0, 5, 0}, 1e-5f));
    g->setLocalScale({3, 3, 1});
    p->setLocalAngle(90);
    // The turn of p takes (1, 0) to (0, 1), g's scale makes it (0, 3) and g's position adds 5.
    EXPECT_TRUE(approximately(c->position(), Vector3{0, 8, 0}, 1e-4f));
    EXPECT_TRUE(approximately(c->lossyScale(), Vector3{3, 3, 1}, 1e-5f));
    p->setAnchoredPosition({1, 0});
    // p now stands at (1, 0) within g, so c is at (1, 1) there: times 3 and plus (0, 5) gives (3,
    // 8).
    EXPECT_TRUE(approximately(c->position(), Vector3{3, 8, 0}, 1e-4f));
    auto other = SceneObject::create("other");
    other->setLocalPosition({-100, 0, 0});
    // With false the local values are kept, so p takes on its new parent's space: -100 + 1 = -99
    // in x, and c's turned offset of 1 in y. The scale of 3 from g is gone.
    p->setParent(other.get(), false);
    EXPECT_TRUE(approximately(c->position(), Vector3{-99, 1, 0}, 1e-4f));
    EXPECT_NEAR(c->rotation().zAngle(), 90, 1e-3);
}

// Taking an object out of a long sibling list leaves the others in order, at once and after the
// frame closes the holes; the list keeps taking new children behind them.
TEST_F(SceneObjectTest, SiblingsKeepTheirOrderAcrossRemovals) {
    auto p = SceneObject::create("p");
    auto elsewhere = SceneObject::create("elsewhere");
    // Handles to a, b, c, d and e at indices 0 to 4, which stay fixed while the order in the tree
    // changes.
    std::vector<Handle<SceneObject>> kids;
    for (const char* n : {"a", "b", "c", "d", "e"}) kids.push_back(SceneObject::create(n, p.get()));
    auto names = [&] {
        std::string out;
        for (std::size_t i = 0; i < p->childCount(); ++i) out += p->child(i)->name();
        return out;
    };
    kids[1]->setParent(elsewhere.get());
    SceneObject::destroy(kids[3].get());
    EXPECT_EQ(names(), "acde") << "a destroy takes effect at the end of the frame";
    // d still counts until the frame ends, so e is fourth; b, which moved away, left the list at
    // once.
    EXPECT_EQ(kids[4]->siblingIndex(), 3u);
    step();
    EXPECT_EQ(names(), "ace");
    kids[2]->setParent(elsewhere.get());
    // Added before the next step, while c's departure is still fresh: the index must count the
    // remaining children a and e, giving 2.
    auto f = SceneObject::create("f", p.get());
    EXPECT_EQ(f->siblingIndex(), 2u);
    EXPECT_EQ(names(), "aef");
    // Leaving and coming back within one frame puts a at the end and does not return it to its old
    // place.
    kids[0]->setParent(elsewhere.get());
    kids[0]->setParent(p.get());
    EXPECT_EQ(names(), "efa");
    step();
    EXPECT_EQ(names(), "efa");
    EXPECT_EQ(elsewhere->childCount(), 2u);
    kids[4]->setAsFirstSibling();
    f->setAsLastSibling();
    EXPECT_EQ(names(), "eaf");
    EXPECT_EQ(kids[0]->siblingIndex(), 1u);
}

TEST_F(SceneObjectTest, ComponentLookups) {
    auto p = SceneObject::create("p");
    p->addComponent<Recorder>("p");
    auto c = SceneObject::create("c", p.get());
    auto* sq = c->addComponent<Square>();
    auto d = SceneObject::create("d", c.get());
    d->addComponent<Recorder>("d");
    // Found through the interface, and equal to the converted pointer: the Shape part of a Square
    // need not share the component's address.
    EXPECT_EQ(c->getComponent<Shape>(), static_cast<Shape*>(sq));
    EXPECT_EQ(d->getComponentInParent<Square>(), sq);
    EXPECT_EQ(p->getComponentsInChildren<Recorder>().size(), 2u);
    d->setActive(false);
    EXPECT_EQ(p->getComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(p->getComponentsInChildren<Recorder>(true).size(), 2u);
    // The search starts at the object itself. With d inactive it passes over d's own recorder,
    // finds none on c and ends at p.
    EXPECT_EQ(d->getComponentInParent<Recorder>(), p->getComponent<Recorder>()) << "inactive objects are skipped";
    EXPECT_EQ(d->getComponentInParent<Recorder>(true), d->getComponent<Recorder>());
    EXPECT_EQ(sq->getComponent<Square>(), sq);
}

TEST_F(SceneObjectTest, InstantiateMakesIndependentCopyWithRemappedHandles) {
    auto outside = SceneObject::create("outside");
    auto tpl = SceneObject::createTemplate("tpl");
    auto child = SceneObject::create("child", tpl.get());
    auto* rec = child->addComponent<Recorder>("copy");
    auto* l = tpl->addComponent<Linked>();
    // Set to objects of the template's own tree; after copying, these must lead to the
    // counterparts in the copy, while the handle to outside stays as it is.
    l->target = child;
    l->recorder = rec;
    l->outside = outside;
    l->list = {child, outside};
    l->value = 7;
    EXPECT_EQ(take(), std::vector<std::string>{}) << "templates never run handlers";

    auto copy = SceneObject::instantiate(*tpl);
    EXPECT_EQ(take(), (std::vector<std::string>{"copy:create", "copy:enable"}));
    auto* lc = copy->getComponent<Linked>();
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->value, 7);
    EXPECT_EQ(lc->target.get(), copy->findChild("child"));
    EXPECT_EQ(lc->recorder.get(), copy->findChild("child")->getComponent<Recorder>());
    EXPECT_EQ(lc->outside.get(), outside.get());
    EXPECT_EQ(lc->list[0].get(), copy->findChild("child"));
    EXPECT_EQ(lc->owner(), copy.get());
    // Changing the copy must not reach back into the template.
    lc->value = 9;
    EXPECT_EQ(l->value, 7);
    EXPECT_TRUE(tpl->isTemplate());
    EXPECT_FALSE(copy->isTemplate());
}

TEST_F(SceneObjectTest, InactiveTemplateCopyWakesAtFirstActivation) {
    auto tpl = SceneObject::createTemplate("tpl");
    tpl->addComponent<Recorder>("t");
    // The copy takes over the inactive flag, so making it runs no handler; create is put off until
    // the first activation.
    tpl->setActive(false);
    auto copy = SceneObject::instantiate(*tpl);
    EXPECT_EQ(take(), std::vector<std::string>{});
    copy->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"t:create", "t:enable"}));
}

TEST_F(SceneObjectTest, TemplateStoreReturnsTheStoredTemplate) {
    int builds = 0;
    // The builder refers to the local counter, so it must not run after this test ends; hence the
    // unregister on the last line.
    TemplateStore::registerTemplate("Popups/Box", [&](SceneObject& root) {
        ++builds;
        root.addComponent<Linked>()->value = 3;
    });
    auto a = TemplateStore::load("Popups/Box");
    auto b = TemplateStore::load("Popups/Box");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    // The first load builds the template and the second returns the same one, named after the last
    // part of its path.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(a->name(), "Box");
    EXPECT_FALSE(TemplateStore::load("Popups/Missing"));
    EXPECT_EQ(TemplateStore::pathsIn("Popups"), std::vector<std::string>{"Popups/Box"});
    auto copy = SceneObject::instantiate(*a);
    EXPECT_NE(copy.get(), a.get());
    TemplateStore::unregister("Popups/Box");
}

TEST_F(SceneObjectTest, SceneLoadReplacesAllButPersistent) {
    SceneManager::registerScene("One", [] { SceneObject::create("one")->addComponent<Recorder>("one"); });
    SceneManager::registerScene("Two", [] { SceneObject::create("two")->addComponent<Recorder>("two"); });
    ASSERT_TRUE(SceneManager::load("One"));  // outside a frame: at once
    auto keeper = SceneObject::create("keeper");
    keeper->addComponent<Recorder>("keep");
    keeper->markPersistent();
    // A handle and not a plain pointer, so that it can be asked after the load whether the object
    // still exists.
    auto one = Handle<SceneObject>(SceneObject::findRoot("one"));
    step();
    take();

    struct Loader : Component {
        void onFrame() override {
            // Asked for from inside a frame, the load must wait: at this moment the object that
            // holds this component is still running. The flag keeps the request to one.
            if (!asked) SceneManager::load("Two");
            asked = true;
        }
        bool asked = false;
    };
    one->addComponent<Loader>();
    step();  // asks for the load; it happens at the end of this frame
    auto j = take();
    EXPECT_FALSE(one);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
    EXPECT_EQ(keeper->sceneName(), "persistent");
    // Only the last four events are compared, so whatever was noted earlier in the frame does not
    // matter. Their order shows that the old scene is gone before the new one is built, and the
    // persistent object has no part in it.
    std::vector<std::string> tail(j.end() - 4, j.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"one:disable", "one:destroy", "two:create", "two:enable"}));
    EXPECT_FALSE(SceneManager::load("Nowhere"));
}

TEST_F(SceneObjectTest, BackgroundLoadCompletesOnALaterFrame) {
    SceneManager::registerScene("Bg", [] { SceneObject::create("bg"); });
    auto op = SceneManager::loadAsync("Bg");
    // Unlike load() outside a frame, the background form builds nothing until a frame runs.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneObject::findRoot("bg"), nullptr);
    step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(SceneObject::findRoot("bg"), nullptr);
}

}  // namespace engine::test
