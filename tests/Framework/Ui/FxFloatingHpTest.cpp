/*
 * Follows a floating number through its pop, rise, fade and hiding by stepping frames at 120 per
 * second and looking at scale, height, alpha and active state. The fixture builds a hidden object
 * with a label child, and show() is what activates it. The second test interrupts one run with
 * another to show that the timing restarts.
 */
#include "Framework/Ui/FxFloatingHp.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Framework/Utility/NumberFormatter.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::Text;
using engine::Vector3;

class FxFloatingHpTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* o = SceneObject::create("hp").get();
        label = SceneObject::create("label", o)->addComponent<Text>();
        fx = o->addComponent<FxFloatingHp>();
        fx->textScore = label;
        fx->prefix = "-";
        o->setActive(false);
    }
    SceneObject* obj() const { return fx->owner(); }
    Text* label = nullptr;
    FxFloatingHp* fx = nullptr;
};

TEST_F(FxFloatingHpTest, PopsRisesFadesAndHides) {
    fx->show(1234, {10, 20, 0});
    EXPECT_TRUE(obj()->activeSelf());
    // The expected digits come from the same formatter, so the test fixes the prefix but not the
    // number format.
    EXPECT_EQ(label->text, "-" + NumberFormatter::formatNumber(1234));
    EXPECT_EQ(obj()->position(), (Vector3{10, 20, 0}));
    EXPECT_EQ(label->owner()->localScale(), Vector3::zero());

    step(61);  // 0.5 s
    EXPECT_EQ(label->owner()->localScale(), Vector3::one());
    // The start height of 20 plus a rise of 180.
    EXPECT_FLOAT_EQ(obj()->position().y, 200);
    EXPECT_EQ(label->color.a, 1);

    step(72);  // 1.1 s: fading
    EXPECT_GT(label->color.a, 0);
    EXPECT_LT(label->color.a, 1);
    EXPECT_TRUE(obj()->activeSelf());
    // 61 + 72 + 20 = 153 frames since show().
    step(20);  // 1.27 s
    EXPECT_EQ(label->color.a, 0);
    EXPECT_FALSE(obj()->activeSelf());
}

TEST_F(FxFloatingHpTest, ShowingAgainStartsOver) {
    fx->show(5, {0, 0, 0});
    step(110);  // near the end of the first show
    fx->show(6, {0, 0, 0});
    EXPECT_EQ(label->color.a, 1);
    // That makes 210 frames since the first show, well past the 153 at which a run has ended, but
    // only 100 since the second.
    step(100);  // the first show's fade would have hidden it by now
    EXPECT_TRUE(obj()->activeSelf());
    EXPECT_FLOAT_EQ(obj()->position().y, 180);  // risen once, from the new place
    step(60);
    EXPECT_FALSE(obj()->activeSelf());
}

}  // namespace
}  // namespace Quorin
