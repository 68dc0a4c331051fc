/*
 * Sends pointer input to a button on a canvas and checks its clicks, its state and the tint it
 * puts on an image. Whether the button reacts depends on its own flag, on its being enabled and on
 * the enabled canvas groups above it. Input and changes to groups are followed by a step, so that
 * a frame can run before the result is read, while changes made through the button's own setters
 * show in the tint at once.
 */
#include "Engine/Button.h"

#include "Engine/CanvasGroup.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

// The members are public because the case table's lambdas reach them through a ButtonTest
// reference, which C++ would not allow for protected members from inside a derived test class.
class ButtonTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = makeCanvas("canvas");
        object = makeImage("button", canvas, {0, 0}, {100, 100});
        button = object->addComponent<Button>();
        // The callback captures the fixture, so it counts into the member that each test reads.
        button->onClick.add([this] { ++clicks; });
    }
    SceneObject* canvas = nullptr;
    SceneObject* object = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenInteractable) {
    struct Case {
        const char* name;
        std::function<void(ButtonTest&)> setup;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"interactable", [](ButtonTest&) {}, 1},
        {"own flag off", [](ButtonTest& t) { t.button->setInteractable(false); }, 0},
        {"group above not interactable", [](ButtonTest& t) { t.canvas->addComponent<CanvasGroup>()->interactable = false; }, 0},
        {"disabled group ignored",
         [](ButtonTest& t) {
             auto* g = t.canvas->addComponent<CanvasGroup>();
             g->interactable = false;
             g->setEnabled(false);
         },
         1},
        {"button disabled", [](ButtonTest& t) { t.button->setEnabled(false); }, 0},
        {"made interactable again", [](ButtonTest& t) { t.button->setInteractable(false); t.button->setInteractable(true); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh scene: the reset drops the old objects, and SetUp builds new ones
        // and overwrites the pointers. The row's change must come after that, or it would act on
        // the old button.
        Runtime::reset();
        clicks = 0;
        SetUp();
        c.setup(*this);
        Input::click({0, 0});
        step();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, StateTintsTheTargetAndKeepsItsColour) {
    ButtonColors colors;
    colors.normal = {1, 1, 1, 1};
    colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    colors.disabled = {0.25f, 0.25f, 0.25f, 0.5f};
    colors.multiplier = 2;
    button->setColors(colors);
    Image* image = object->getComponent<Image>();
    image->color = {1, 0, 0, 1};
    // The tint is the state's colour times the multiplier, alpha included: 1 × 2 = 2 in each
    // channel. The image's own red plays no part in it.
    EXPECT_EQ(image->tint(), (Color{2, 2, 2, 2}));

    Input::pointerDown({0, 0});
    step();
    EXPECT_EQ(button->state(), ButtonState::Pressed);
    // Pressed gives 0.5 × 2 = 1 for the colour channels and 1 × 2 = 2 for alpha.
    EXPECT_EQ(image->tint(), (Color{1, 1, 1, 2}));
    Input::pointerUp({500, 500});  // released off the button: no click, state back to normal
    step();
    EXPECT_EQ(button->state(), ButtonState::Normal);
    EXPECT_EQ(clicks, 0);

    // A group turned non-interactable is noticed by the late frame.
    CanvasGroup* group = canvas->addComponent<CanvasGroup>();
    group->interactable = false;
    step();
    EXPECT_EQ(button->state(), ButtonState::Disabled);
    // Disabled gives 0.25 × 2 = 0.5 and, for alpha, 0.5 × 2 = 1.
    EXPECT_EQ(image->tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));

    // Switching the component off differs from the Disabled state: the button lets go of its
    // image, whose tint returns to white without a step.
    button->setEnabled(false);
    EXPECT_EQ(image->tint(), Color::white());
}

TEST_F(ButtonTest, ExplicitTargetImageIsTinted) {
    SceneObject* icon = makeImage("icon", object, {0, 0}, {10, 10});
    // With a target set, the tint goes to the icon and the image on the button's own object stays
    // white.
    button->targetImage = icon->getComponent<Image>();
    button->setInteractable(false);
    EXPECT_EQ(icon->getComponent<Image>()->tint(), button->colors().disabled);
    EXPECT_EQ(object->getComponent<Image>()->tint(), Color::white());
}

TEST_F(ButtonTest, TemplateCopyClicksItsOwnTarget) {
    struct Counter : Component {
        int clicks = 0;
    };
    Handle<SceneObject> tpl = SceneObject::createTemplate("tpl");
    tpl->rect().size = {50, 50};
    tpl->addComponent<Image>();
    Counter* counter = tpl->addComponent<Counter>();
    Button* b = tpl->addComponent<Button>();
    // The callback holds a handle to the template's counter. Instantiating has to point it at the
    // copy's counter, which is why the copy ends with 1 click and the template with 0.
    b->onClick.add([h = Handle<Counter>(counter)] { ++h->clicks; });

    SceneObject* copy = SceneObject::instantiate(*tpl, canvas).get();
    // Moved 300 units aside, the copy lies clear of the fixture's 100-unit button, so the click
    // can land on the copy alone.
    copy->setAnchoredPosition({300, 0});
    Input::click({300, 0});
    step();
    EXPECT_EQ(copy->getComponent<Counter>()->clicks, 1);
    EXPECT_EQ(counter->clicks, 0);
}

// The state follows every change of the groups above, with no pointer event.
TEST_F(ButtonTest, StateFollowsGroupChangesByTheNextLateFrame) {
    SceneObject* locked = makeCanvas("locked");
    CanvasGroup* lockedGroup = locked->addComponent<CanvasGroup>();
    lockedGroup->interactable = false;
    CanvasGroup* own = canvas->addComponent<CanvasGroup>();
    struct Change {
        const char* name;
        std::function<void()> apply;
        ButtonState state;
    };
    // The rows build on one another and must keep their order: "that group unlocked", for example,
    // gives Normal only because the row before moved the button under that group.
    const std::vector<Change> changes = {
        {"moved under a locked group", [&] { object->setParent(locked); }, ButtonState::Disabled},
        {"that group unlocked", [&] { lockedGroup->interactable = true; }, ButtonState::Normal},
        {"locked again", [&] { lockedGroup->interactable = false; }, ButtonState::Disabled},
        {"that group switched off", [&] { lockedGroup->setEnabled(false); }, ButtonState::Normal},
        {"moved back", [&] { object->setParent(canvas); }, ButtonState::Normal},
        {"own canvas locked", [&] { own->interactable = false; }, ButtonState::Disabled},
        {"its group destroyed", [&] { SceneObject::destroy(own); }, ButtonState::Normal},
    };
    // Settles the starting state before the first change is applied.
    step();
    for (const Change& c : changes) {
        c.apply();
        step();
        step();  // a destroyed group is gone at the end of the frame
        EXPECT_EQ(button->state(), c.state) << c.name;
        EXPECT_EQ(button->isInteractable(), c.state != ButtonState::Disabled) << c.name;
    }
}

}  // namespace engine::test
