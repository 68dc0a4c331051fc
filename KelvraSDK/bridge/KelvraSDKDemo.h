#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/ImmediateGui.h"
#include "Engine/Vector.h"
#include "KelvraSDK/bean/ShopItemResult.h"
#include "KelvraSDK/bean/State.h"

namespace KelvraSDKNS {

// A developer panel for the SDK bridge: a scrolling log over the top quarter of the screen and,
// below it, a scrolling column of buttons for nearly every operation of the three facades, whose
// results are written to the log. Nothing of the game makes it; where a scene holds it, it takes
// over the facades' listener slots when it starts and leaves them registered when it goes (the
// listeners then write to the panel that started last, or to nothing once it is gone).
// Secrets (session tokens, transfer codes, restore results) are logged masked. A failed native call
// (off the device without a stand-in, every one) is logged and the panel goes on.
class KelvraSDKDemo final : public engine::Component, public engine::GuiDrawer {
public:
    static inline bool onFront = true;

    bool hasTestWeb = false;
    std::vector<std::string> logLines;
    int maxLogLines = 30;
    int buttonWidth = 300;
    int buttonHeight = 80;
    engine::Vector2 logScroll{0, 0};
    engine::Vector2 buttonScroll{0, 0};
    int buttonContentHeight = 1000;
    std::optional<ShopItemResult> lastShopItems;
    std::optional<std::string> lastTransferCode;

    // To the engine log and the panel's log.
    void log(const std::string& text);
    void onGui() override;
    // The labels and top edges of the buttons of the last drawing, top to bottom (for tests).
    const std::vector<std::pair<std::string, int>>& lastButtons() const { return lastButtons_; }

    class DemoWebAdListener;
    class DemoAppOpenListener;
    class DemoRewardListener;
    class DemoInterListener;
    class DemoBannerListener;
    class DemoPurchaseListener;

protected:
    void onEnable() override { engine::ImmediateGui::addDrawer(this); }
    void onDisable() override { engine::ImmediateGui::removeDrawer(this); }
    void onFirstFrame() override;
    void onFrame() override;

private:
    template <class F>
    void guarded(const std::string& what, F&& action);
    bool button(const std::string& label);
    void drawButtons();

    int nextButtonY_ = 0;
    int lastButtonY_ = 0;
    engine::GuiStyle buttonStyle_;
    std::vector<std::pair<std::string, int>> lastButtons_;
};

}  // namespace KelvraSDKNS
