/*
 * Checks how a table of screen ratios turns into one scale, position and picture, first through
 * the static lookup and then through the live component. The lookup tests fix the interpolation
 * arithmetic; the component tests change the screen or the table, run frames and read the owner's
 * transform. Overwriting the scale by hand is how they tell a fresh application from none.
 */
#include "Framework/Ui/AspectRatioBehavior.h"

#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteRenderer.h"
#include "tests/Framework/Ui/ScreenFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::Vector3;

class AspectRatioBehaviorTest : public test::ScreenTest {
protected:
    // The span between the two ratios is 0.5625 - 0.45 = 0.1125, the divisor behind the expected
    // values below.
    static std::vector<RatioToImage> table() {
        return {{0.5625f, 1.2f, {0, 100, 0}, "wide"}, {0.45f, 1, {0, 0, 0}, "narrow"}};  // out of order
    }
    // The owner stays inactive so that a test can set the screen, the flags and further components
    // before the first application on enable.
    AspectRatioBehavior* make(std::vector<RatioToImage> rows, bool withImage = false) {
        SceneObject* o = SceneObject::create("logo").get();
        o->setActive(false);
        if (withImage) o->addComponent<engine::Image>();
        auto* b = o->addComponent<AspectRatioBehavior>();
        b->ratios = std::move(rows);
        return b;
    }
};

TEST_F(AspectRatioBehaviorTest, InterpolatesInsideAndExtrapolatesBeyondTheTable) {
    struct Case {
        float ratio, scale, y;
        const char* sprite;
    };
    // For 0.5, t = (0.5 - 0.45) / 0.1125 = 0.444, so the scale is 1 + 0.444 * 0.2 = 1.0889 and y
    // is 44.44. For 0.4, t is -0.444 and is not clamped, which gives 0.9111; for 0.6 it is 1.333.
    const Case cases[] = {
        {0.5f, 1.0889f, 44.44f, "narrow"},  // t = 0.44: the lower row's picture
        {0.4f, 0.9111f, -44.44f, "narrow"},
        {0.6f, 1.2667f, 133.33f, "wide"},
        {0.50625f, 1.1f, 50, "wide"},  // t = 0.5 takes the upper picture
        {0.45f, 1, 0, "narrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        auto row = AspectRatioBehavior::rowAt(table(), c.ratio);
        ASSERT_TRUE(row);
        EXPECT_NEAR(row->lScale, c.scale, 1e-4);
        EXPECT_NEAR(row->lPosition.y, c.y, 1e-2);
        EXPECT_EQ(row->sprite, c.sprite);
    }
    EXPECT_FALSE(AspectRatioBehavior::rowAt({}, 0.5f));
    const std::vector<RatioToImage> one = {{0.7f, 2, {1, 2, 3}, "only"}};
    EXPECT_EQ(AspectRatioBehavior::rowAt(one, 0.1f)->lScale, 2);
    EXPECT_EQ(AspectRatioBehavior::rowAt(one, 3)->lPosition, (Vector3{1, 2, 3}));
    // Two equal ratios leave a span of 0 to divide by, so the lookup has to settle on a row
    // without interpolating.
    const std::vector<RatioToImage> same = {{0.5f, 2, {}, "a"}, {0.5f, 3, {}, "b"}};
    EXPECT_EQ(AspectRatioBehavior::rowAt(same, 0.9f)->lScale, 2);  // equal ratios: the first
}

TEST_F(AspectRatioBehaviorTest, AppliesOnEnableAtTheMeasuredAspectThenOnlyOnChange) {
    screen(1000, 2000);
    AspectRatioBehavior* b = make(table());
    SceneObject* o = b->owner();
    o->setActive(true);
    EXPECT_NEAR(o->localScale().x, 1.0889f, 1e-4);  // measured before the first application
    EXPECT_NEAR(o->localScale().z, 1.0889f, 1e-4);

    o->setLocalScale({5, 5, 5});  // nothing changed: not applied again
    step(3);
    EXPECT_EQ(o->localScale().x, 5);

    screen(800, 2000);
    step();
    EXPECT_NEAR(o->localScale().x, 0.9111f, 1e-4);

    o->setLocalScale({5, 5, 5});
    // Row 0 must still be the wide one, so the component may not sort this list in place. At ratio
    // 0.4, t = -0.444 and the scale becomes 1 - 0.444 * (2 - 1) = 0.5556.
    b->ratios[0].lScale = 2;  // an edited row
    step();
    EXPECT_NEAR(o->localScale().x, 0.5556f, 1e-3);

    b->ratios.pop_back();  // a removed row: the table is one row now
    o->setLocalScale({5, 5, 5});
    step();
    EXPECT_EQ(o->localScale().x, 2);
    EXPECT_EQ(o->localPosition(), (Vector3{0, 100, 0}));
}

TEST_F(AspectRatioBehaviorTest, UpdatesPicturesWhenAsked) {
    screen(1000, 2000);
    engine::Sprites::define("narrow", {300, 120});
    AspectRatioBehavior* b = make(table(), true);
    SceneObject* o = b->owner();
    o->rect().size = {10, 10};
    o->setActive(true);
    auto* image = o->getComponent<engine::Image>();
    EXPECT_EQ(image->sprite, "");  // pictures stay until updateSprites

    b->updateSprites = true;
    step();
    EXPECT_EQ(image->sprite, "narrow");
    EXPECT_EQ(o->rect().size, (engine::Vector2{300, 120}));  // its native size

    // Without a UI image the sprite renderer takes the picture.
    AspectRatioBehavior* world = make(table());
    // The renderer is added and the screen set while the owner is inactive, so the first
    // application already finds both. 1200 / 2000 = 0.6 lies above the table and takes the upper
    // row's picture.
    auto* renderer = world->owner()->addComponent<engine::SpriteRenderer>();
    world->updateSprites = true;
    screen(1200, 2000);
    world->owner()->setActive(true);
    EXPECT_EQ(renderer->sprite, "wide");
}

TEST_F(AspectRatioBehaviorTest, RowEquality) {
    RatioToImage a{0.5f, 1, {1, 1, 0}, "s"};
    RatioToImage b = a;
    EXPECT_TRUE(a.IsEqual(&b));
    // Positions are compared with a tolerance: a shift of 1e-6 still counts as equal, one of 1e-4
    // does not. Without it, rounding noise would look like an edited row.
    b.lPosition.x += 1e-6f;
    EXPECT_TRUE(a.IsEqual(&b));
    b.lPosition.x += 1e-4f;
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    b = a;
    b.sprite = "t";
    EXPECT_FALSE(a.IsEqual(&b));
}

}  // namespace
}  // namespace Quorin
