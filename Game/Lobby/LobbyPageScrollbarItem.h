#pragma once

#include <functional>

#include "Engine/Animator.h"
#include "Engine/Button.h"
#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"

namespace Quorin {

// One button of the lobby's bottom bar. The bar is divided into slots of the panel's
// pageButtonWidth; with an extended bar the focused button takes two slots and the buttons right
// of it move one slot along. A tap on a locked page's button runs the guide instead.
class LobbyPageScrollbarItem : public engine::Component {
public:
    static constexpr engine::Color kUnfocusedLabelColor{188 / 255.0f, 188 / 255.0f, 188 / 255.0f, 1};
    static constexpr float kFocusScale = 1.25f;
    static constexpr float kTweenSeconds = 0.3f;
    // The animator's truth parameter that says the button is the current page's.
    static constexpr const char* kFocusFlag = "Focus";

    engine::Handle<engine::Button> buttonClick;
    engine::Handle<engine::Animator> animator;       // may be unset
    engine::Handle<engine::SceneObject> fx;          // may be unset
    engine::Handle<engine::SceneObject> iconLocked;  // may be unset
    engine::Handle<engine::SceneObject> scaler;
    engine::Handle<engine::Text> textPageLabel;
    engine::Color focusLabelColor = engine::Color::white();

    int pageIndex = 0;
    std::function<bool(int)> pageUnlockedChecker;
    std::function<void(int)> callbackGuideWhileLocked;

    void init(int index, std::function<bool(int)> unlockedChecker, std::function<void(int)> guideWhileLocked);
    // A tap: `onClick` with the page index when the page is unlocked, else the guide.
    void AddButtonClick(std::function<void(int)> onClick);
    void focus();
    void unfocus();
    void reAlignOnMainPageChanged(int mainPage);

    // The centre's x in the bar (whose centre is 0) for slot value `slot`.
    static float slotX(float slot);

private:
    bool isLocked() const { return pageUnlockedChecker && !pageUnlockedChecker(pageIndex); }
    static bool extended();
    static float buttonWidth();
    void setWidth(float width);
    void moveTo(float slot, float duration);
};

}  // namespace Quorin
