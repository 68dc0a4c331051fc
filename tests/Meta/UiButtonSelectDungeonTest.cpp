/*
 * Drives the dungeon and stage buttons of a world page through their click events and checks which
 * popup or toast follows. The reached stage is the one input that varies between taps, so it is
 * set before each of them.
 */
#include "Meta/UiButtonSelectDungeon.h"

#include <gtest/gtest.h>

#include "Engine/Button.h"

#include "Meta/UiButtonSelectStage.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

using WorldEntranceTest = WorldPopupTest;

TEST_F(WorldEntranceTest, TheDungeonsOpenFromTheFourthStageOn) {
    engine::SceneObject* page = engine::SceneObject::create("PageWorld").get();
    // Tapped through their buttons, as in the window.
    auto* dungeons = UiButtonSelectDungeon::create(*page)->getComponent<engine::Button>();
    // One short of the threshold: the tap only raises a toast, which names stage 3.
    StageProgress::setReached(2);
    dungeons->onClick.invoke();
    step(2);
    EXPECT_FALSE(hub->isAlreadyShown<PopupSelectDungeon>());
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{"Clear stage <b>3</b> to open the dungeons", 1.5f}}));

    // Without this the refusal's toast would still be listed when the check below expects none.
    clearToasts();
    StageProgress::setReached(3);
    dungeons->onClick.invoke();
    EXPECT_TRUE(hub->isAlreadyShown<PopupSelectDungeon>());
    EXPECT_TRUE(toasts().empty());

    StageProgress::setReached(0);
    UiButtonSelectStage::create(*page)->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_TRUE(hub->isAlreadyShown<PopupSelectStage>()) << "the world map is always open";
}

}  // namespace
}  // namespace Quorin::test
