/*
 * Shows the rating prompt with a pinned date, a sound manager and a pause tracker, then follows a
 * touched star to the button, the texts and the sounds it selects. Both ways out, rating and
 * feedback, mark the player as having rated and pause under the rating source. Whether the prompt
 * may appear again rests on static values in RatingHelper, the rated flag and the day of the last
 * request, which the fixture resets after each test.
 */
#include "Popup/PopupRating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/AudioLog.h"
#include "Engine/Clock.h"
#include "Framework/Ad/IngamePausingTracker.h"
#include "Framework/Ad/RatingHelper.h"
#include "Popup/PopupTemplates.h"
#include "Engine/AudioSource.h"
#include "Framework/Utility/SoundManager.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {
namespace {

class PopupRatingTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        PopupTemplates::registerAll();
        RatingHelper::init();
        // Must come before the popup is shown, since showing it records the day of the request.
        engine::Clock::set(*engine::DateTime::make(2026, 3, 5, 12));
        engine::SceneObject* sounds = engine::SceneObject::create("SoundManager").get();
        // Held inactive until the sound source is in the list, so that activation finds the
        // manager complete.
        sounds->setActive(false);
        auto* manager = sounds->addComponent<SoundManager>();
        manager->soundSources.emplace_back(
            engine::SceneObject::create("fx", sounds)->addComponent<engine::AudioSource>());
        sounds->setActive(true);
        // Drops whatever was logged during set-up, so the counts cover only touched stars.
        engine::AudioLog::clear();
        tracker = engine::SceneObject::create("tracker")->addComponent<IngamePausingTracker>();
        popup = hub->showPopupRating();
        ASSERT_NE(popup, nullptr);
        step();
    }
    void TearDown() override {
        engine::Clock::useSystemTime();
        RatingHelper::alreadyRated = false;
        RatingHelper::lastDayRequestRating = 0;
        StoreTest::TearDown();
    }
    std::vector<bool> lit() const {
        std::vector<bool> out;
        for (const auto& s : popup->stars) out.push_back(s->isActive());
        return out;
    }
    bool shown(const engine::Handle<engine::SceneObject>& o) const { return o->activeSelf(); }
    bool rateButton() const { return popup->nodeButtonRate_Feedback->isPositive(); }

    PopupRating* popup = nullptr;
    IngamePausingTracker* tracker = nullptr;
};

TEST_F(PopupRatingTest, StarsLightUpToTheTouchedOneAndChooseTheButton) {
    EXPECT_EQ(lit(), std::vector<bool>(5, false));
    EXPECT_TRUE(rateButton());
    EXPECT_TRUE(shown(popup->textTapStar));
    EXPECT_FALSE(RatingHelper::canRequestRating()) << "showing the prompt is today's request";

    // Touches are zero-based: index 2 lights three stars and plays rating_star_3. Five stars lead
    // to the rate button, two lead to feedback, and no star yet also shows the rate button.
    popup->onTriggerStar(2);
    popup->onTriggerStar(4);
    EXPECT_EQ(lit(), std::vector<bool>(5, true));
    EXPECT_TRUE(rateButton());
    EXPECT_TRUE(shown(popup->textDoRate));
    EXPECT_FALSE(shown(popup->textTapStar) || shown(popup->textDoFeedback));

    popup->onTriggerStar(1);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_FALSE(rateButton());
    EXPECT_TRUE(shown(popup->textDoFeedback));
    EXPECT_FALSE(shown(popup->textDoRate));

    popup->onTriggerStar(9);  // clamped to the last star, and its sound
    EXPECT_EQ(popup->ratedStars, 5);
    EXPECT_EQ(engine::AudioLog::countOf("rating_star_5"), 2u);
    EXPECT_EQ(engine::AudioLog::countOf("rating_star_3"), 1u);
}

TEST_F(PopupRatingTest, RatingNeedsAStarAndEndsThePromptForGood) {
    popup->onClickButtonRate();
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{std::string(PopupRating::kPickStarsText), 1.5f}}));
    EXPECT_FALSE(RatingHelper::alreadyRated);
    EXPECT_FALSE(popup->isClosing());

    // Taken while the popup is alive, because rating closes and destroys it; the raw pointer can't
    // be used after the steps that follow.
    engine::Handle<PopupRating> handle(popup);
    popup->onTriggerStar(4);
    popup->onClickButtonRate();
    EXPECT_TRUE(RatingHelper::alreadyRated);
    EXPECT_EQ(tracker->pausingSource(), IngamePausingSource::Rating);
    step(3);
    EXPECT_FALSE(handle) << "every prompt is a fresh popup";
    step(120);
    EXPECT_FALSE(tracker->isPausedByIngameSource());
    // On a new day the daily limit no longer applies, so only the rated flag can keep the prompt
    // away.
    engine::Clock::set(*engine::DateTime::make(2026, 3, 6, 12));
    EXPECT_FALSE(RatingHelper::canRequestRating());
}

TEST_F(PopupRatingTest, FeedbackOpensTheMailLinkWithAnEscapedSubject) {
    // A space and a plus sign both need escaping in a link's query, so this name shows whether the
    // subject was encoded.
    engine::Application::setIdentity("My Game+", "1.0");
    popup->onTriggerStar(0);
    popup->onClickButtonSendFeedback();
    const std::string url = engine::Application::lastOpenedUrl();
    EXPECT_EQ(url.rfind("mailto:feedback@quorin.example?subject=", 0), 0u) << url;
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
    EXPECT_NE(url.find("My"), std::string::npos) << url;
    EXPECT_TRUE(RatingHelper::alreadyRated);
    EXPECT_EQ(tracker->pausingSource(), IngamePausingSource::Rating);
    EXPECT_TRUE(popup->isClosing());
}

}  // namespace
}  // namespace Quorin::test
