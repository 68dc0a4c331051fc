/*
 * Keeps track of the selected hero-page tab through one static handle shared by all tabs, and
 * passes taps on to the page.
 */
#include "Game/Lobby/ButtonHeroTab.h"

#include "Engine/Button.h"
#include "Engine/SceneObject.h"
#include "Game/Lobby/PageHero.h"
#include "Game/Lobby/PageHeroSubHero.h"

namespace Quorin {

void ButtonHeroTab::onCreate() {
    if (auto* button = getComponent<engine::Button>()) {
        // The callback holds a handle instead of a bare this and tests it at each click, as the
        // button may still call it when the tab is gone.
        const engine::Handle<ButtonHeroTab> self(this);
        button->onClick.add([self] {
            if (self) self->onClickTab();
        });
    }
}

void ButtonHeroTab::onFirstFrame() {
    if (subLayout && subLayout.get() == PageHeroSubHero::instance()) select();
}

void ButtonHeroTab::select() {
    if (ItemNode* node = nodeTab.get()) node->setPositive(true);
    selectedTab_ = this;
}

void ButtonHeroTab::unselect() {
    if (ItemNode* node = nodeTab.get()) node->setPositive(false);
}

void ButtonHeroTab::onClickTab() {
    // Must run before select() overwrites selectedTab_, the only record of the previous tab. A tap
    // on the tab already selected skips this but still reaches the page.
    if (ButtonHeroTab* previous = selectedTab_.get(); previous && previous != this) previous->unselect();
    select();
    if (PageHero* page = PageHero::instance()) page->onClickTab(*this);
}

}  // namespace Quorin
