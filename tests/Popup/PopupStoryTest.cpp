/*
 * Plays the three-page story in order and then starts the first battle from it. On each page the
 * text types out, the next button appears, and moving on fades the page while its picture travels
 * to an anchor. The start button has to wait for the last picture to arrive. Frames are stepped by
 * hand, so the states in between can be checked too.
 */
#include "Popup/PopupStory.h"

#include <gtest/gtest.h>

#include "Engine/CanvasGroup.h"
#include "Engine/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Engine/TypingText.h"
#include "Popup/UiStory.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

class PopupStoryTest : public WorldPopupTest {
protected:
    PopupStory* open() {
        hub->showPopupStory();
        step(2);
        return hub->shownPopup<PopupStory>();
    }
    static bool startShown(const PopupStory* story) { return story->buttonStart->activeSelf(); }
};

TEST_F(PopupStoryTest, EachPageTypesOutThenItsPictureRisesAndOnlyTheLastOneBringsStart) {
    PopupStory* story = open();
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->listUiStory.size(), 3u);
    for (std::size_t i = 0; i < story->listUiStory.size(); ++i) {
        SCOPED_TRACE(i);
        UiStory* page = story->listUiStory[i].get();
        EXPECT_EQ(story->storyIndex(), static_cast<std::int32_t>(i));
        EXPECT_TRUE(page->owner()->activeSelf());
        EXPECT_FALSE(page->buttonNext->activeSelf()) << "not before all of the text is there";
        EXPECT_LT(page->text->shownLength(), page->text->fullText.size());
        // The first page is left to finish by itself; the later ones are skipped in the middle of
        // typing, so both ways to the full text are covered.
        if (i == 0) {
            stepSeconds(10);  // typed out by itself
        } else {
            stepSeconds(0.6f);  // faded in, still typing
            ASSERT_TRUE(page->text->isTyping());
            page->skipTextAnimation();
        }
        EXPECT_EQ(page->text->shownLength(), page->text->fullText.size());
        EXPECT_TRUE(page->buttonNext->activeSelf());
        EXPECT_FLOAT_EQ(page->canvasGroup->alpha, 1);

        story->onClickButtonNextStory();
        story->onClickButtonNextStory();  // a second tap while it moves changes nothing
        // The picture is moved out of the page into the story's container, so it is no longer
        // under the page that fades to 0.
        EXPECT_EQ(page->image->parent(), story->container.get());
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(page->canvasGroup->alpha, 0);
        EXPECT_FALSE(startShown(story));
        while (story->isMoving()) step();
        EXPECT_FLOAT_EQ(page->image->position().y, page->anchorPoint->position().y);
        // True only for i = 2, the last of the three pages.
        EXPECT_EQ(startShown(story), i + 1 == story->listUiStory.size());
    }
    // One past the last page; the ignored second taps did not push it further.
    EXPECT_EQ(story->storyIndex(), 3);
}

TEST_F(PopupStoryTest, TheBackKeyStaysAndStartEntersStageOne) {
    PopupStory* story = open();
    engine::Input::pressBackKey();
    step(2);
    EXPECT_TRUE(hub->isAlreadyShown<PopupStory>());
    story->onClickButtonStart();
    // Starting goes through the normal entry price: 27 is left after stage one's 3 stamina.
    EXPECT_EQ(StaminaStore::stamina(), 27);
    EXPECT_EQ(GameSession::stageId(), 1);
    stepSeconds(1.5f);
    EXPECT_TRUE(battleLoaded());
}

}  // namespace
}  // namespace Quorin::test
