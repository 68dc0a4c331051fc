/*
 * Checks that the lobby asks for a rating half a second after it opens, and only if the last game
 * was won and no rating was given yet. Each case sets the rating state, builds a session and a
 * lobby, steps past the delay and removes both again.
 */
#include "Meta/ShowingRatingMeta.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "Framework/Ad/RatingHelper.h"
#include "Framework/Utility/SessionRecorder.h"
#include "AssetData/Vocabulary/BattleResult.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupRating.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

using engine::SceneObject;

class ShowingRatingMetaTest : public WorldPopupTest {
protected:
    void TearDown() override {
        // These fields are static, so values left here would reach the next test.
        RatingHelper::alreadyRated = false;
        RatingHelper::lastDayRequestRating = 0;
        WorldPopupTest::TearDown();
    }
    // The lobby after a battle with that result.
    void startLobby(BattleResult last) {
        // The result is recorded first, then the queue is added, then the component under test, so
        // both are in place when it starts.
        SceneObject* session = SceneObject::create("Session").get();
        session->addComponent<SessionRecorder>()->setLastGameResult(last);
        SceneObject* lobby = SceneObject::create("Lobby").get();
        lobby->addComponent<PopupQueueMeta>();
        lobby->addComponent<ShowingRatingMeta>();
    }
};

TEST_F(ShowingRatingMetaTest, OnlyAWonLastGameAsksForARatingWhenItMayBeAsked) {
    const struct {
        BattleResult last;
        bool rated, shown;
    } cases[] = {
        {BattleResult::Win, false, true},
        {BattleResult::Lose, false, false},
        {BattleResult::None, false, false},
        {BattleResult::Win, true, false},
    };
    for (const auto& c : cases) {
        // The tens hold the result and the last digit the rated flag, which names the failing case
        // in one number.
        SCOPED_TRACE(static_cast<int>(c.last) * 10 + c.rated);
        RatingHelper::alreadyRated = c.rated;
        // Reset in every pass, so that a request made in an earlier case cannot decide this one.
        RatingHelper::lastDayRequestRating = 0;
        startLobby(c.last);
        stepSeconds(0.45f);
        EXPECT_FALSE(hub->isAlreadyShown<PopupRating>()) << "not before 0.5 s";
        // 0.45 s and 0.1 s together pass the half second.
        stepSeconds(0.1f);
        EXPECT_EQ(hub->isAlreadyShown<PopupRating>(), c.shown);
        if (auto* popup = hub->shownPopup<PopupRating>()) popup->Close();
        step(3);
        for (SceneObject* root : {SceneObject::findRoot("Lobby"), SceneObject::findRoot("Session")})
            if (root) SceneObject::destroy(root);
        step();
    }
}

}  // namespace
}  // namespace Quorin::test
