#pragma once

#include "Engine/Object.h"
#include "Game/Lobby/LobbyPageView.h"
#include "Game/Lobby/PageHeroSubLayout.h"

namespace Quorin {

class ButtonHeroTab;

// The lobby's Hero page, published as the one instance when it is created; its tabs switch its
// sub layouts.
class PageHero : public LobbyPageView {
public:
    engine::Handle<PageHeroSubLayout> subPageHero;

    static PageHero* instance() { return instance_.get(); }
    // Shows the hero sub layout exactly when it is the tab's.
    void onClickTab(const ButtonHeroTab& tab);

protected:
    void onCreate() override { instance_ = this; }

private:
    static inline engine::Handle<PageHero> instance_;
};

}  // namespace Quorin
