/*
 * Checks the curves behind ease() and the name lookup easeFromName() against one table of ten
 * families, each with an in, an out and an in-out curve. The end, mirror, range and name tests
 * walk that table, so a family added to it is covered by them at once. Exact values inside the
 * curves are listed by hand in KnownValues. Linear belongs to no family and is added separately
 * where it is needed.
 */
#include "Engine/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Family {
    // Also the last part of the names used in content: "quad" is looked up as "in-quad",
    // "out-quad" and "in-out-quad". The mirror test matches "back" and "elastic" by it.
    const char* name;
    Ease in, out, inOut;
    bool overshoots;
};

const std::vector<Family>& families() {
    static const std::vector<Family> f = {
        {"sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, false},
        {"quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, false},
        {"cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, false},
        {"quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, false},
        {"quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, false},
        {"expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, false},
        {"circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, false},
        {"back", Ease::InBack, Ease::OutBack, Ease::InOutBack, true},
        {"elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, true},
        {"bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false},
    };
    return f;
}

std::vector<Ease> allEases() {
    std::vector<Ease> all = {Ease::Linear};
    // Three curves per family after Linear, so ten families give 31 entries.
    for (const Family& f : families()) all.insert(all.end(), {f.in, f.out, f.inOut});
    return all;
}

}  // namespace

TEST(EaseTest, EndsAreExactAndOutsideInputIsClamped) {
    for (Ease e : allEases()) {
        SCOPED_TRACE(static_cast<int>(e));
        // Compared exactly, not within a tolerance: a curve built from sines or powers must still
        // land on 0 and 1 without a rounding rest.
        EXPECT_EQ(ease(e, 0.0f), 0.0f);
        EXPECT_EQ(ease(e, 1.0f), 1.0f);
        EXPECT_EQ(ease(e, -0.5f), 0.0f);
        EXPECT_EQ(ease(e, 1.5f), 1.0f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease e;
        float t, expected;
    };
    // The numbers follow from the usual formulas. OutCubic at 0.5 is 1 - 0.5^3 = 0.875, InExpo at
    // 0.5 is 2^-5 = 0.03125, and InBounce at 0.5 is 1 - 0.765625, the mirror of OutBounce.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.25f, 0.4726563f}, {Ease::OutElastic, 0.1f, 1.25f}, {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.e) << " at " << c.t;
    for (const Family& f : families()) EXPECT_NEAR(ease(f.inOut, 0.5f), 0.5f, 1e-6f) << f.name;
}

// In and Out are mirror images, InOut is symmetric about its middle, and (except for back and
// elastic, whose InOut uses its own constants) InOut is In squeezed into the first half.
TEST(EaseTest, FamiliesAreMirrorImages) {
    for (const Family& f : families()) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i <= 40; ++i) {
            const float t = i / 40.0f;
            // With quad at t = 0.25, In gives 0.0625 and Out at 0.75 gives 0.9375, which add up to
            // 1.
            EXPECT_NEAR(ease(f.in, t), 1 - ease(f.out, 1 - t), 1e-5f) << t;
            EXPECT_NEAR(ease(f.inOut, t), 1 - ease(f.inOut, 1 - t), 1e-5f) << t;
            // Past the middle 2 * t exceeds 1 and would be clamped, so the squeeze holds for the
            // first half only. With quad at 0.25, InOut gives 0.125 and In at 0.5 gives 0.25, half
            // of which is the same.
            if (std::string(f.name) != "back" && std::string(f.name) != "elastic" && t < 0.5f) {
                EXPECT_NEAR(ease(f.inOut, t), ease(f.in, 2 * t) / 2, 1e-5f) << t;
            }
        }
    }
}

TEST(EaseTest, OnlyBackAndElasticLeaveTheUnitRange) {
    for (const Family& f : families()) {
        SCOPED_TRACE(f.name);
        // Starting from the unit range itself means lo and hi move only when a curve leaves it.
        float lo = 0, hi = 1;
        for (int i = 0; i <= 200; ++i) {
            const float t = i / 200.0f;
            for (Ease e : {f.in, f.out, f.inOut}) {
                lo = std::min(lo, ease(e, t));
                hi = std::max(hi, ease(e, t));
            }
        }
        // The limits are gathered over the whole family, since one curve may leave the range on
        // one side only: InBack dips below 0 while OutBack rises above 1.
        if (f.overshoots) {
            EXPECT_LT(lo, -0.05f);
            EXPECT_GT(hi, 1.05f);
        } else {
            EXPECT_GE(lo, 0.0f);
            EXPECT_LE(hi, 1.0f + 1e-6f);
        }
    }
}

TEST(EaseTest, NamesFromContent) {
    EXPECT_EQ(easeFromName("linear"), Ease::Linear);
    for (const Family& f : families()) {
        const std::string family = f.name;
        EXPECT_EQ(easeFromName("in-" + family), f.in) << family;
        EXPECT_EQ(easeFromName("out-" + family), f.out) << family;
        EXPECT_EQ(easeFromName("in-out-" + family), f.inOut) << family;
    }
    EXPECT_EQ(easeFromName("In-Out-Quad"), Ease::InOutQuad);
    // The whole name has to match: a missing prefix, family or hyphen, extra letters and a leading
    // blank each give no value, and so does a prefix before "linear", which has no variants.
    for (const char* bad : {"", "in-", "in-out-", "quad", "inquad", "in quad", "in-quadx", "out-in-quad", "in-linear",
                            "linear-", " in-quad"})
        EXPECT_FALSE(easeFromName(bad).has_value()) << '"' << bad << '"';
}

}  // namespace engine
