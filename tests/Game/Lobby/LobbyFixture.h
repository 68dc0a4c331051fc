#pragma once

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Input.h"
#include "Engine/PrefStore.h"
#include "Engine/UiHitTest.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/StageProgress.h"
#include "Helper/UserProfile.h"
#include "Meta/LobbyScene.h"
#include "tests/Framework/Ui/PopupFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin::test {

// The lobby scene as the game builds it, over the popup hub, on a 1080 × 1920 screen, with the
// player at a reached stage index set by the test before build(). The clock is stepped by hand.
class LobbyTest : public HubTest {
protected:
    void TearDown() override {
        UserProfile::releaseMainUser();
        engine::Screen::reset();
        HubTest::TearDown();
    }

    void build(int reachedIndex = 0) {
        StageProgress::init();
        StageProgress::setReached(reachedIndex);
        // A player who has picked a name: the first visit's name prompt is not what these look at.
        engine::PrefStore::setString(std::string(UserProfile::kUsernameKey), "Tester");
        UserProfile::initMainUser();
        LobbyScene::build();
        panel = LobbyMainPanel::instance();
        ASSERT_NE(panel, nullptr);
        step(2);
    }
    static void stepSeconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }
    // Settles every glide and tween.
    static void settle() { stepSeconds(2); }

    // The page the pager shows (the one whose rectangle holds the screen's centre).
    std::string shownPage() const {
        for (const auto& view : panel->pageViews)
            if (view && view->owner()->activeInHierarchy() && engine::uiWorldRect(*view->owner()).contains({0, 0}))
                return view->owner()->name();
        return "";
    }
    static engine::Vector2 centreOf(const engine::SceneObject& o) { return engine::uiWorldRect(o).center(); }
    engine::SceneObject* barItem(int page) const { return panel->scrollBarItems[static_cast<std::size_t>(page)]->owner(); }
    void tapBar(int page) {
        engine::Input::click(centreOf(*barItem(page)));
        step();
    }
    // A drag across the pages from the screen's centre, `moves` events of `dx` each, one a frame.
    static void swipe(float dx, int moves) {
        engine::Vector2 at{0, 0};
        engine::Input::pointerDown(at);
        step();
        for (int i = 0; i < moves; ++i) {
            at.x += dx;
            engine::Input::pointerMove(at);
            step();
        }
        engine::Input::pointerUp(at);
        step();
    }

    TempPrefStore prefs;
    LobbyMainPanel* panel = nullptr;
};

}  // namespace Quorin::test
