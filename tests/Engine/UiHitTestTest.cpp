/*
 * Checks where a UI rectangle lies in the world and which object a touch at a point reaches. The
 * second part is a table: each case gets a fresh small scene, changes one thing in it, touches a
 * point and names the object expected on top. Together the cases fix the rules for draw order,
 * both within a canvas and between canvases, and for what makes an object no target at all.
 */
#include "Engine/UiHitTest.h"

#include <functional>

#include "Engine/CanvasGroup.h"
#include "Engine/Text.h"
#include "tests/Engine/UiFixture.h"

namespace engine::test {

class UiHitTestTest : public EngineTest {};

TEST_F(UiHitTestTest, WorldRectFollowsPivotScaleAndParents) {
    SceneObject* parent = SceneObject::create("p").get();
    parent->setLocalPosition({100, 50, 0});
    parent->setLocalScale({2, 3, 1});
    SceneObject* child = SceneObject::create("c", parent).get();
    child->setAnchoredPosition({10, 10});
    child->rect().size = {40, 20};
    child->rect().pivot = {0, 1};
    // Pivot at world (120, 80); the 80 × 60 rectangle hangs right and down from it.
    EXPECT_EQ(uiWorldRect(*child), (Rect{120, 20, 80, 60}));

    // Mirrors the rectangle about its pivot: it now spans x from 40 to 120 instead of 120 to 200.
    // The width stays positive, so the result is still an ordinary rectangle.
    child->setLocalScale({-1, 1, 1});
    EXPECT_EQ(uiWorldRect(*child), (Rect{40, 20, 80, 60}));

    // A stretched child takes the size of its parent, 40 × 20, which the scales turn into 80 × 60.
    // The mirrored parent does not make the size negative.
    SceneObject* stretched = SceneObject::create("s", child).get();
    stretched->rect().stretch = true;
    EXPECT_EQ(uiWorldRect(*stretched).size(), (Vector2{80, 60}));
}

// A canvas "main" holding "back" (200 × 200) and, drawn over it, "front" (100 × 100), both
// centred on the origin; each case changes the scene and touches one point.
TEST_F(UiHitTestTest, TopmostTarget) {
    // Handed to each case's setup, which may move, disable or extend these objects.
    struct Scene {
        SceneObject* main;
        SceneObject* back;
        SceneObject* front;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> setup;
        Vector2 point;
        const char* expected;  // nullptr: nothing
    };
    // With these sizes "front" covers ±50 and "back" ±100 on both axes. So (50, 50) lies on the
    // edge of "front", (80, -80) is on "back" only, and (101, 0) just misses both. In the last
    // case the canvas is scaled by 2: "back" then reaches ±200 and "front" ±100, so (190, 0) hits
    // "back".
    const std::vector<Case> cases = {
        {"later sibling on top", [](Scene&) {}, {0, 0}, "front"},
        {"outside the top one", [](Scene&) {}, {80, -80}, "back"},
        {"edge included", [](Scene&) {}, {50, 50}, "front"},
        {"outside everything", [](Scene&) {}, {101, 0}, nullptr},
        {"child over its parent",
         [](Scene& s) { makeImage("child", s.back, {0, 0}, {20, 20}); s.front->setAsFirstSibling(); },
         {0, 0}, "child"},
        {"later sibling's child over earlier sibling's child",
         [](Scene& s) { makeImage("bc", s.back, {0, 0}, {300, 300}); },
         {0, 0}, "front"},
        {"inactive object skipped", [](Scene& s) { s.front->setActive(false); }, {0, 0}, "back"},
        {"inactive parent hides the subtree",
         [](Scene& s) { s.front->setParent(makeImage("holder", s.main, {500, 500}, {1, 1})); s.front->parent()->setActive(false); },
         {0, 0}, "back"},
        {"touch target flag off", [](Scene& s) { s.front->getComponent<Image>()->raycastTarget = false; }, {0, 0}, "back"},
        {"disabled image", [](Scene& s) { s.front->getComponent<Image>()->setEnabled(false); }, {0, 0}, "back"},
        {"an object without a visual is no target", [](Scene& s) { SceneObject::create("bare", s.main)->rect().size = {500, 500}; }, {0, 0}, "front"},
        {"text is a target",
         [](Scene& s) {
             // Created last under the canvas, so it is drawn over "front" and wins if text counts
             // as a target.
             SceneObject* t = SceneObject::create("label", s.main).get();
             t->rect().size = {30, 30};
             t->addComponent<Text>();
         },
         {0, 0}, "label"},
        {"group not blocking passes touches through",
         [](Scene& s) { s.front->addComponent<CanvasGroup>()->blocksTouches = false; }, {0, 0}, "back"},
        {"group on a parent applies below",
         [](Scene& s) { s.main->addComponent<CanvasGroup>()->blocksTouches = false; }, {0, 0}, nullptr},
        {"disabled group does not apply",
         [](Scene& s) {
             // The same setting as in the passing-through case above, but on a disabled group, so
             // "front" blocks again.
             auto* g = s.front->addComponent<CanvasGroup>();
             g->blocksTouches = false;
             g->setEnabled(false);
         },
         {0, 0}, "front"},
        {"non-interactable group still blocks",
         [](Scene& s) { s.front->addComponent<CanvasGroup>()->interactable = false; }, {0, 0}, "front"},
        {"higher canvas on top though earlier",
         [](Scene& s) {
             // Sibling order and canvas order are set against each other: "top" comes first among
             // the roots but has order 5 against 1, and the order decides.
             SceneObject* top = makeCanvas("top", 5);
             makeImage("cover", top, {0, 0}, {10, 10});
             top->setAsFirstSibling();
             s.main->getComponent<Canvas>()->sortOrder = 1;
         },
         {0, 0}, "cover"},
        {"lower canvas below though later",
         [](Scene&) { makeImage("under", makeCanvas("low", -1), {0, 0}, {10, 10}); }, {0, 0}, "front"},
        {"equal order: later canvas on top",
         [](Scene&) { makeImage("over", makeCanvas("late", 0), {0, 0}, {10, 10}); }, {0, 0}, "over"},
        {"nested canvas stacks by its own order",
         [](Scene& s) {
             // Created last inside "main", the nested canvas would win by position. Its order of
             // -1 against 0 puts its contents below "front".
             SceneObject* nested = makeCanvas("nested", -1, s.main);
             makeImage("inNested", nested, {0, 0}, {10, 10});
         },
         {0, 0}, "front"},
        {"nested canvas above its outer one",
         [](Scene& s) {
             // The reverse of the previous case: first among the siblings, yet order 1 lifts it
             // above everything in "main".
             SceneObject* nested = makeCanvas("nested", 1, s.main);
             makeImage("inNested", nested, {0, 0}, {10, 10});
             nested->setAsFirstSibling();
         },
         {0, 0}, "inNested"},
        {"disabled canvas draws nothing", [](Scene& s) { s.main->getComponent<Canvas>()->setEnabled(false); }, {0, 0}, nullptr},
        {"visual under no canvas",
         [](Scene& s) {
             // With "main" out of the way the loose image is the only candidate left, so a hit
             // could come only from a visual without a canvas.
             s.main->getComponent<Canvas>()->setEnabled(false);
             makeImage("loose", nullptr, {0, 0}, {10, 10});
         },
         {0, 0}, nullptr},
        {"persistent canvas over the scene's at equal order",
         [](Scene&) {
             // Made before "sceneLate" and with equal order, it would lose to the later canvas as
             // in the equal-order case above. Being persistent puts it on top.
             SceneObject* p = makeCanvas("kept", 0);
             makeImage("keptImage", p, {0, 0}, {10, 10});
             p->markPersistent();
             makeImage("sceneLate", makeCanvas("sceneLate", 0), {0, 0}, {10, 10});
         },
         {0, 0}, "keptImage"},
        {"scaled parent scales the target",
         [](Scene& s) { s.main->setLocalScale({2, 2, 1}); }, {190, 0}, "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the scene of the previous case, so its canvases cannot take part in this touch.
        // The three objects are then built again.
        Runtime::reset();
        Scene s;
        s.main = makeCanvas("main");
        s.back = makeImage("back", s.main, {0, 0}, {200, 200});
        s.front = makeImage("front", s.main, {0, 0}, {100, 100});
        c.setup(s);
        SceneObject* hit = UiHitTest::topmostTarget(c.point);
        // A miss is compared as the name "none", so a failure prints names and a null result is
        // not dereferenced.
        EXPECT_EQ(hit ? hit->name() : std::string("none"), c.expected ? c.expected : "none");
    }
}

}  // namespace engine::test
