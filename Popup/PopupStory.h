#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

class UiStory;

// The first-run story, page by page: each page's picture rises to its place in `container` when
// the player goes on, and after the last one the start button enters the first stage. It is left
// only through that button, so the back key is refused.
class PopupStory : public Popup {
public:
    static constexpr float kMoveDelay = 0.2f;
    // Design units a second for the pictures (2.5 world units at 100 design units each).
    static constexpr float kMoveSpeed = 250;

    // Authored.
    engine::Handle<engine::SceneObject> buttonStart;
    engine::Handle<engine::SceneObject> container;
    std::vector<engine::Handle<UiStory>> listUiStory;

    std::int32_t storyIndex() const { return storyIndex_; }
    // The current page's picture is on its way to its anchor.
    bool isMoving() const { return moving_; }

    void onClickButtonNextStory();
    // Closes the story and enters stage 1 for its stamina.
    void onClickButtonStart();
    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onCreate() override;

private:
    static engine::Routine movePicture(PopupStory* self, engine::Handle<UiStory> page);
    UiStory* page(std::int32_t index) const;

    std::int32_t storyIndex_ = 0;
    bool moving_ = false;
};

}  // namespace Quorin
