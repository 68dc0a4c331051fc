/*
 * Checks how total experience becomes a level, a progress text and a bar fraction, first through
 * progressOf alone and then on a profile built by hand. The profile draws at its first frame and
 * afterwards when OnUserDataUpdated is sent, so a changed profile needs that event to appear.
 */
#include "Game/Lobby/UiUserProfile.h"

#include "Engine/SceneObject.h"
#include "Helper/ExperienceCurve.h"
#include "Helper/UserProfile.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin::test {

class UiUserProfileTest : public engine::test::EngineTest {
protected:
    // The main user is static, so it is released after each test; otherwise the next one would
    // start with this one's name and experience.
    void TearDown() override {
        UserProfile::releaseMainUser();
        EngineTest::TearDown();
    }
    TempPrefStore prefs;
};

TEST_F(UiUserProfileTest, ProgressIsTheShareOfTheCurrentLevelsSpan) {
    // Level 2 starts at 74 and level 3 at 110; the first level starts at 0.
    const struct {
        std::int64_t xp;
        int level;
        const char* text;
        float fraction;
    } cases[] = {
        {0, 1, "0/74", 0}, {37, 1, "37/74", 0.5f}, {74, 2, "0/36", 0}, {101, 2, "27/36", 0.75f}, {110, 3, "0/", 0},
    };
    for (const auto& c : cases) {
        // Progress is counted from the start of the level: 101 gives 101 - 74 = 27 out of 110 - 74
        // = 36, a fraction of 0.75.
        const auto p = UiUserProfile::progressOf(c.xp);
        EXPECT_EQ(p.level, c.level) << c.xp;
        // A match at position 0 makes this a prefix test, so the "0/" row leaves the span of level
        // 3 open.
        EXPECT_EQ(p.text().rfind(c.text, 0), 0u) << c.xp << " " << p.text();
        EXPECT_FLOAT_EQ(p.fraction(), c.fraction) << c.xp;
    }
    // At the end of the curve the level reads full.
    const std::int64_t last = ExperienceCurve::getXpOfLevel(ExperienceCurve::kMaxLevel);
    // Experience beyond the last level must not lead to a level that does not exist.
    EXPECT_EQ(UiUserProfile::progressOf(last + 500).level, ExperienceCurve::kMaxLevel);
    EXPECT_FLOAT_EQ(UiUserProfile::progressOf(last + 500).fraction(), 1);
}

TEST_F(UiUserProfileTest, RedrawsAtItsFirstFrameAndWhenTheProfileChanges) {
    UserProfile::initMainUser();
    UserProfile::saveUsername("Ada");
    engine::SceneObject* o = engine::SceneObject::create("Profile").get();
    auto* profile = o->addComponent<UiUserProfile>();
    // The labels and the bar are connected before the first step, because that step draws into
    // them.
    profile->textName = engine::SceneObject::create("Name", o)->addComponent<engine::Text>();
    profile->textLevel = engine::SceneObject::create("Level", o)->addComponent<engine::Text>();
    profile->textLevelProgress = engine::SceneObject::create("Progress", o)->addComponent<engine::Text>();
    profile->levelProgressBar = engine::SceneObject::create("Bar", o)->addComponent<engine::Slider>();
    step();
    EXPECT_EQ(profile->textName->text, "Ada");
    EXPECT_EQ(profile->textLevel->text, "Lv.1");
    EXPECT_EQ(profile->textLevelProgress->text, "0/74");

    UserProfile::addXp(101);
    step();
    EXPECT_EQ(profile->textLevel->text, "Lv.1");  // nobody said so yet
    EventBus::TriggerEvent(OnUserDataUpdated{});
    // No frame runs between the event and this check: the redraw happens inside the trigger.
    EXPECT_EQ(profile->textLevel->text, "Lv.2");
    EXPECT_EQ(profile->textLevelProgress->text, "27/36");
    EXPECT_FLOAT_EQ(profile->levelProgressBar->normalizedValue(), 0.75f);
}

}  // namespace Quorin::test
