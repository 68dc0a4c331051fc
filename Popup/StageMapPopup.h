#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/Color.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/PopupSingleton.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/StringUtility.h"
#include "Popup/StageEnterButton.h"

namespace Quorin {

// What the world's and the dungeons' stage maps share: the node template, the text colours of
// reached and unreached stages, the nodes built, the selected one and the enter button it shows.
template <typename T, typename Node>
class StageMapPopup : public PopupSingleton<T> {
public:
    static constexpr std::string_view kEnterStageFormat = "Stage {0}";
    // After a successful entry, so the transition's fade covers the closing.
    static constexpr float kCloseDelay = 0.5f;

    // Authored.
    engine::Handle<engine::SceneObject> prefabNodeStage;
    engine::Color colorStageLocked{0.55f, 0.55f, 0.6f, 1};
    engine::Color colorStageUnlocked = engine::Color::white();
    engine::Handle<engine::CanvasGroup> buttonEnter;
    engine::Handle<engine::Text> textEnterStage;

    const std::vector<engine::Handle<Node>>& listNode() const { return listNode_; }
    Node* selectedNode() const { return selectedNode_.get(); }

    void onUnSelectedStageToPlay() {
        selectedNode_.reset();
        if (engine::CanvasGroup* button = buttonEnter.get()) StageEnterButton::hide(*button);
    }

protected:
    // Shows the enter button for `item`, the stage numbered `stageNumber`.
    void showEnterButton(Node* item, std::int32_t stageNumber) {
        selectedNode_ = engine::Handle<Node>(item);
        if (engine::Text* text = textEnterStage.get()) text->text = StringUtility::FormatString(kEnterStageFormat, stageNumber);
        if (engine::CanvasGroup* button = buttonEnter.get()) StageEnterButton::show(*button);
    }
    // After a successful entry: closes kCloseDelay later. False when the entry already replaced the
    // scene (with no fade to wait for) and took the popup with it.
    static bool closeAfterEntry(const engine::Handle<T>& self) {
        if (!self) return false;
        ComponentExtensions::invokeDelayed(*self.get(), kCloseDelay, [self] {
            if (self) self->Close();
        });
        return true;
    }

    std::vector<engine::Handle<Node>> listNode_;
    engine::Handle<Node> selectedNode_;
};

}  // namespace Quorin
