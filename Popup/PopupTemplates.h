#pragma once

#include <string_view>

namespace Quorin {

// Registers the stored templates of the popup hub and of every popup it opens, under the popup
// folder joined with each popup's class name or own key. The popups are bare until their screens
// are built: each template holds the popup's component with its default fields.
class PopupTemplates {
public:
    // The hub's template: a root canvas, holding the popups, with the back-key handler, the scene
    // transition's group and the toast.
    static constexpr std::string_view kHubPath = "Ui/CanvasGlobal";

    static void registerAll();
};

}  // namespace Quorin
