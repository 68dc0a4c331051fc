#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"
#include "Popup/RatingStar.h"

namespace Quorin {

// The rating prompt: one to five stars; four or five lead to the rate button, fewer to the
// feedback button, which opens a feedback mail. Either answer ends the prompt for good
// (RatingHelper). Every prompt is a fresh popup: it is destroyed when it closes.
class PopupRating : public Popup {
public:
    static constexpr float kToastLifeTime = 1.5f;
    static constexpr float kPausingResetAfterRate = 1.0f;
    static constexpr float kPausingResetAfterFeedback = 0.5f;
    // Texts of the game.
    static constexpr std::string_view kPickStarsText = "Tap the stars to rate us first";
    static constexpr std::string_view kFeedbackScheme = "mailto:";
    static constexpr std::string_view kFeedbackAddress = "feedback@quorin.example";
    static constexpr std::string_view kFeedbackSeparator = "?subject=";
    static constexpr std::string_view kFeedbackSubject = "Feedback for ";

    // Authored: the stars from the first, the rate (positive) / feedback (negative) buttons, the
    // three hints and one sound per star.
    std::vector<engine::Handle<RatingStar>> stars;
    engine::Handle<ItemNode> nodeButtonRate_Feedback;
    engine::Handle<engine::SceneObject> textTapStar, textDoRate, textDoFeedback;
    std::vector<engine::AudioClipRef> ratingSounds;

    std::int32_t ratedStars = 0;

    // A star's button passes its index, from 0; beyond the list counts as the last star.
    void onTriggerStar(int index);
    void onClickButtonRate();
    void onClickButtonSendFeedback();

protected:
    void onCreate() override;
};

}  // namespace Quorin
