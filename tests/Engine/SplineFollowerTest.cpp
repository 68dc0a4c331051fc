/*
 * Checks how a SplineFollower travels along a SplinePath and places its object there. The fixture
 * lays a straight road 10 units long and a follower at 4 units a second, and counts calls of the
 * end callback in ends. Tests run frames at 120 a second, or call advance() and the setters
 * directly, and then compare the distance with the object's position.
 */
#include "Engine/SplineFollower.h"

#include <algorithm>

#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class SplineFollowerTest : public EngineTest {
protected:
    // EndModes also calls this for each of its cases, so it must put everything back: the count to
    // 0 and a new road and follower.
    void SetUp() override {
        EngineTest::SetUp();
        ends = 0;
        road = SceneObject::create("road")->addComponent<SplinePath>();
        road->setPoints({{0, 0}, {5, 0}, {10, 0}});  // straight, 10 long
        follower = SceneObject::create("enemy")->addComponent<SplineFollower>();
        follower->path = road;
        follower->speed = 4;
        follower->setOnEnd([this] { ++ends; });
    }
    SplinePath* road = nullptr;
    SplineFollower* follower = nullptr;
    int ends = 0;
};

// Where a follower at 4 units/s on a 10-unit road is after a number of seconds.
TEST_F(SplineFollowerTest, EndModes) {
    struct Case {
        FollowMode mode;
        float speed;
        float startDistance;
        int seconds;
        float distance;
        int ends;
        int direction;
    };
    // The distance travelled is speed × seconds, then folded into the road. 12 units give 10 in
    // Clamp, 12 - 10 = 2 in Loop and 20 - 12 = 8 in PingPong; 24 units cross two ends and give 4
    // in both of the latter. The direction is a sign on top of the speed: at speed -4 from 10,
    // PingPong turns at 0 and has direction -1 while it moves forward to 2.
    const Case cases[] = {
        {FollowMode::Clamp, 4, 0, 2, 8, 0, 1},
        {FollowMode::Clamp, 4, 0, 3, 10, 1, 1},
        {FollowMode::Clamp, 4, 0, 6, 10, 1, 1},  // resting at the end ends once
        {FollowMode::Clamp, -4, 10, 3, 0, 1, 1},
        {FollowMode::Loop, 4, 0, 3, 2, 1, 1},
        {FollowMode::Loop, 4, 0, 6, 4, 2, 1},
        {FollowMode::Loop, -4, 10, 3, 8, 1, 1},
        {FollowMode::PingPong, 4, 0, 3, 8, 1, -1},
        {FollowMode::PingPong, 4, 0, 6, 4, 2, 1},
        {FollowMode::PingPong, -4, 10, 3, 2, 1, -1},
    };
    for (const auto& c : cases) {
        SetUp();
        follower->mode = c.mode;
        follower->speed = c.speed;
        // Being put on an end is not reaching it: the cases that start at 10 count just the end
        // they travel to.
        follower->setDistance(c.startDistance);
        step(120 * c.seconds);
        const std::string label = std::to_string(static_cast<int>(c.mode)) + " speed " + std::to_string(c.speed) +
                                  " after " + std::to_string(c.seconds) + " s";
        EXPECT_NEAR(follower->distance(), c.distance, 1e-3f) << label;
        EXPECT_EQ(ends, c.ends) << label;
        EXPECT_EQ(follower->direction(), c.direction) << label;
        EXPECT_TRUE(approximately(follower->owner()->position(), road->evaluateAtDistance(follower->distance()), 1e-4f))
            << label << ": the object sits at the follower's distance";
    }
}

TEST_F(SplineFollowerTest, GameTimeDrivesTheFrameAndABattleClockCanDriveItInstead) {
    Time::setTimeScale(2);
    // Half a second of frames at time scale 2 is 1 s of game time, so 4 units.
    step(60);
    EXPECT_NEAR(follower->distance(), 4.0f, 1e-3f);
    EXPECT_NEAR(follower->percent(), 0.4f, 1e-4f);

    follower->advanceInFrame = false;
    step(60);
    EXPECT_NEAR(follower->distance(), 4.0f, 1e-3f);
    // The seconds given here are used as they are. Time scale 2 is still set, yet 0.5 s moves 2
    // units, from 4 to 6, and not 4.
    follower->advance(0.5f);
    EXPECT_NEAR(follower->distance(), 6.0f, 1e-3f);
    EXPECT_TRUE(approximately(follower->owner()->position(), {6, 0}, 1e-3f));
}

TEST_F(SplineFollowerTest, FollowOffNeitherMovesNorPlaces) {
    // A quarter of a second, so the follower stands at 1 when following is turned off.
    step(30);
    follower->follow = false;
    follower->owner()->setPosition({-3, 7, 0});  // a knockback moving the object by hand
    step(60);
    // An explicit advance() is ignored as well while follow is off, so neither the distance nor
    // the position set by hand may change.
    follower->advance(1);
    EXPECT_NEAR(follower->distance(), 1.0f, 1e-3f);
    EXPECT_EQ(follower->owner()->position(), (Vector3{-3, 7, 0}));
    follower->follow = true;
    // The follower goes on from its own distance of 1, not from where the object was put, and so
    // pulls the object back onto the road.
    step();
    EXPECT_NEAR(follower->distance(), 1.0f + 4.0f / 120, 1e-3f);
    EXPECT_NEAR(follower->owner()->position().x, follower->distance(), 1e-3f);
}

// A knockback pushes the object back along the road while the follower stands: moveTo places it
// where a plain path lookup would, whichever way and however far it jumps.
TEST_F(SplineFollowerTest, MoveToPlacesEvenWhileNotFollowing) {
    road->setPoints({{0, 0}, {4, 3}, {8, -2}, {12, 1}});
    follower->follow = false;
    // Short steps back, long jumps both ways and values beyond both ends. Positions are compared
    // exactly, so a lookup that starts from the previous place must give the same result as one
    // without it.
    for (float d : {7.5f, 7.0f, 6.2f, 0.5f, 11.0f, 3.0f, 40.0f, -1.0f}) {
        follower->moveTo(d);
        const float clamped = std::clamp(d, 0.0f, road->length());
        EXPECT_FLOAT_EQ(follower->distance(), clamped);
        EXPECT_EQ(follower->owner()->position(), road->evaluateAtDistance(clamped)) << d;
    }
    EXPECT_FALSE(follower->follow);
    step(10);
    EXPECT_EQ(follower->owner()->position(), road->evaluateAtDistance(0.0f));  // still standing
}

TEST_F(SplineFollowerTest, DistancesClampAndAMissingPathMovesNothing) {
    follower->setPercent(0.25f);
    EXPECT_NEAR(follower->distance(), 2.5f, 1e-4f);
    EXPECT_TRUE(approximately(follower->owner()->position(), {2.5f, 0}, 1e-4f)) << "placed at once";
    follower->setDistance(99);
    EXPECT_NEAR(follower->distance(), 10.0f, 1e-4f);
    follower->setDistance(-1);
    EXPECT_EQ(follower->distance(), 0.0f);

    // The object is removed after the coming frame, so the follower moves once more, by 4/120. The
    // distance is read after that step, since it is the value that must then stay.
    SceneObject::destroy(road->owner());
    step();  // the path is still there in the frame of its destroy
    const float left = follower->distance();
    step(200);
    EXPECT_FALSE(follower->path);
    EXPECT_EQ(follower->distance(), left);
    // Without a path there is no length to take a fraction of, so the result is 0 although the
    // distance is kept.
    EXPECT_EQ(follower->percent(), 0.0f);
    EXPECT_EQ(ends, 0);
}

TEST_F(SplineFollowerTest, ACopyKeepsItsPathInsideTheTreeButNotTheEndCallback) {
    auto tmpl = SceneObject::createTemplate("walker");
    auto* path = tmpl->addComponent<SplinePath>();
    path->setPoints({{0, 0}, {1, 0}});
    auto* f = tmpl->addComponent<SplineFollower>();
    f->path = path;
    f->speed = 10;
    f->setOnEnd([this] { ++ends; });

    auto copy = SceneObject::instantiate(*tmpl);
    auto* cf = copy->getComponent<SplineFollower>();
    // A reference to a component within the copied tree is turned to its counterpart in the copy;
    // it must not go on pointing at the template's path.
    EXPECT_EQ(cf->path.get(), copy->getComponent<SplinePath>());
    // 30 frames at 10 units a second are 2.5 units on a road of 1, so the copy does reach the end.
    // The count of 0 therefore shows that the callback was not copied.
    step(30);
    EXPECT_NEAR(cf->distance(), 1.0f, 1e-4f);
    EXPECT_EQ(ends, 0);
}

}  // namespace engine::test
