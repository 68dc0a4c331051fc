/*
 * The star count, 0 until the first tap, decides what the prompt offers. Each tap sets the stars,
 * the hints and the button form again from the tapped index, so the player can change the choice.
 * Both answers mark the pause as coming from rating, record the prompt as answered and close it.
 */
#include "Popup/PopupRating.h"

#include <algorithm>
#include <string>

#include "Engine/Application.h"
#include "Framework/Ad/IngamePausingTracker.h"
#include "Framework/Ad/RatingHelper.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/SoundManager.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

void markRatingFlow(float resetDelay) {
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance())
        tracker->setPausingSource(IngamePausingSource::Rating, resetDelay);
}

}  // namespace

void PopupRating::onCreate() {
    Popup::onCreate();
    destroyOnHide = true;
    for (const auto& star : stars)
        if (RatingStar* s = star.get()) s->setActive(false);
    // The button starts in its rate form, so a tap before any star reaches onClickButtonRate,
    // which asks for stars.
    if (ItemNode* node = nodeButtonRate_Feedback.get()) node->setPositive(true);
    setShown(textTapStar, true);
    setShown(textDoRate, false);
    setShown(textDoFeedback, false);
    // The request day is recorded when the prompt is created, whether or not the player answers.
    RatingHelper::setDayRequestRating();
}

void PopupRating::onTriggerStar(int index) {
    if (stars.empty()) return;
    // The empty check above has to come first: with no stars the upper bound would be -1, below
    // the lower one. With 5 stars, index 7 becomes 4 and counts as 5 stars.
    index = std::clamp(index, 0, static_cast<int>(stars.size()) - 1);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (RatingStar* s = stars[static_cast<std::size_t>(i)].get()) s->setActive(i <= index);
    // The sound list may be shorter than the star list; a star without a sound stays silent.
    if (SoundManager* sounds = SoundManager::instance();
        sounds && index < static_cast<int>(ratingSounds.size()))
        sounds->playClip(ratingSounds[static_cast<std::size_t>(index)], 1);
    ratedStars = index + 1;
    setShown(textTapStar, false);
    // Index 2 gives 3 stars and the feedback hint, index 3 gives 4 stars and the rate hint.
    setShown(textDoRate, ratedStars > 3);
    setShown(textDoFeedback, ratedStars < 4);
    if (ItemNode* node = nodeButtonRate_Feedback.get()) node->setPositive(ratedStars > 3);
}

void PopupRating::onClickButtonRate() {
    if (ratedStars == 0) {
        if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(kPickStarsText), kToastLifeTime);
        return;
    }
    markRatingFlow(kPausingResetAfterRate);
    RatingHelper::setRated();
    Close();
}

void PopupRating::onClickButtonSendFeedback() {
    // Marked before the URL opens, since opening the mail app can pause the game.
    markRatingFlow(kPausingResetAfterFeedback);
    // Only the subject is escaped: it contains spaces, while the scheme and the separator must
    // stay literal.
    engine::Application::openUrl(std::string(kFeedbackScheme) + std::string(kFeedbackAddress) +
                                 std::string(kFeedbackSeparator) +
                                 StringUtility::escapeStringToUrl(std::string(kFeedbackSubject) +
                                                                  engine::Application::productName()));
    RatingHelper::setRated();
    Close();
}

}  // namespace Quorin
