#pragma once

#include <string_view>

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The settings screen: music, sound and vibration switches (saved at once by the settings store),
// the version, a help mail and the privacy policy. A switch turns a volume fully off or fully on.
class PopupSetting : public Popup {
public:
    static constexpr std::string_view kVersionPrefix = "Version ";
    // The help mail: scheme, address, separator, then the escaped subject and product name.
    static constexpr std::string_view kHelpScheme = "mailto:";
    static constexpr std::string_view kHelpAddress = "support@quorin.example";
    static constexpr std::string_view kHelpSeparator = "?subject=";
    static constexpr std::string_view kHelpSubject = "Help with ";
    static constexpr std::string_view kPolicyLink = "https://quorin.example/privacy";

    // Authored.
    engine::Handle<ItemNode> nodeMusic;
    engine::Handle<ItemNode> nodeSound;
    engine::Handle<ItemNode> nodeVibration;
    engine::Handle<engine::Text> textVersion;

    void updateUi();
    void onClickButtonMusic();
    void onClickButtonSound();
    void onClickButtonVibration();
    void onClickButtonHelp();
    void onClickButtonPolicy();
    void onClickButtonOtherGames() {}
    void onClickButtonRestorePurchases() {}
    void onClickButtonDebugMode() {}

protected:
    void onEnable() override;
};

}  // namespace Quorin
