#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/Lobby/PageHeroSubLayout.h"

namespace Quorin {

// A tab of the hero page. One tab is selected at a time (its node shows the positive look); a tap
// on the button of its object selects it and switches the page to its sub layout.
class ButtonHeroTab : public engine::Component {
public:
    engine::Handle<ItemNode> nodeTab;
    engine::Handle<PageHeroSubLayout> subLayout;

    static ButtonHeroTab* selectedTab() { return selectedTab_.get(); }
    void select();
    void unselect();
    void onClickTab();

protected:
    void onCreate() override;
    // Selects itself when its sub layout is the hero list.
    void onFirstFrame() override;

private:
    static inline engine::Handle<ButtonHeroTab> selectedTab_;
};

}  // namespace Quorin
