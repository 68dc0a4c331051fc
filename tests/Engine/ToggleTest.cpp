/*
 * Checks how a Toggle reacts to clicks and how a ToggleGroup keeps its members exclusive, also
 * after copying. Clicks go through Input and a frame, so they take the same way as a player's;
 * listeners write "name:on" or "name:off" to the journal, whose order the tests compare.
 */
#include "Engine/Toggle.h"

#include "Engine/CanvasGroup.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

class ToggleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = makeCanvas("canvas");
    }
    // The name is captured by value, since the listener outlives this call. At 50 by 50 the images
    // must be placed further apart than that, or a click could hit two of them.
    Toggle* makeToggle(const std::string& name, Vector2 at, ToggleGroup* group = nullptr) {
        SceneObject* o = makeImage(name, canvas, at, {50, 50});
        Toggle* t = o->addComponent<Toggle>();
        t->setGroup(group);
        t->onValueChanged.add([name](bool on) { journal().push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    static void clickAt(Vector2 p) {
        // The frame after the click lets it be handled before the caller looks at the toggle.
        Input::click(p);
        step();
    }
    SceneObject* canvas = nullptr;
};

TEST_F(ToggleTest, ClickFlipsWhenInteractable) {
    Toggle* t = makeToggle("t", {0, 0});
    clickAt({0, 0});
    EXPECT_TRUE(t->isOn());
    clickAt({0, 0});
    EXPECT_FALSE(t->isOn());
    t->interactable = false;
    clickAt({0, 0});
    // The toggle's own flag is given back first, so the next click is stopped by the CanvasGroup
    // on its parent alone.
    t->interactable = true;
    canvas->addComponent<CanvasGroup>()->interactable = false;
    clickAt({0, 0});
    EXPECT_FALSE(t->isOn());
    t->setIsOnWithoutNotify(true);
    // Two lines for five clicks or sets: the blocked clicks and the silent set leave none.
    EXPECT_EQ(take(), (std::vector<std::string>{"t:on", "t:off"}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    ToggleGroup* group = canvas->addComponent<ToggleGroup>();
    Toggle* a = makeToggle("a", {-100, 0}, group);
    Toggle* b = makeToggle("b", {0, 0}, group);
    Toggle* c = makeToggle("c", {100, 0}, group);
    a->setIsOn(true);
    clickAt({0, 0});
    EXPECT_EQ(group->activeToggle(), b);
    clickAt({0, 0});  // clicking the one that is on leaves it on
    EXPECT_TRUE(b->isOn());
    // A disabled member is out of the group and keeps its state.
    c->setEnabled(false);
    c->setIsOn(true);
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{a, b}));
    // The old member goes off before the new one comes on. The second click on b adds no line, and
    // c still reports its change although it is outside the group.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:on", "a:off", "b:on", "c:on"}));
}

TEST_F(ToggleTest, TemplateCopyFormsItsOwnGroup) {
    Handle<SceneObject> tpl = SceneObject::createTemplate("tpl");
    ToggleGroup* group = tpl->addComponent<ToggleGroup>();
    for (const char* name : {"x", "y"}) {
        Toggle* t = SceneObject::create(name, tpl.get())->addComponent<Toggle>();
        t->setGroup(group);
    }
    SceneObject* copy = SceneObject::instantiate(*tpl, canvas).get();
    ToggleGroup* copiedGroup = copy->getComponent<ToggleGroup>();
    EXPECT_EQ(copiedGroup->toggles().size(), 2u);
    // The template's toggles were given this group, yet they do not count as members while they
    // belong to a template.
    EXPECT_TRUE(group->toggles().empty());
    copy->findChild("x")->getComponent<Toggle>()->setIsOn(true);
    // Turning y on must turn x off, which works only if both copied toggles refer to the copied
    // group.
    copy->findChild("y")->getComponent<Toggle>()->setIsOn(true);
    EXPECT_FALSE(copy->findChild("x")->getComponent<Toggle>()->isOn());
}

}  // namespace engine::test
