/*
 * Activates the hero sub layout for its own tab and deactivates it for others; an unset layout is
 * skipped.
 */
#include "Game/Lobby/PageHero.h"

#include "Engine/SceneObject.h"
#include "Game/Lobby/ButtonHeroTab.h"

namespace Quorin {

void PageHero::onClickTab(const ButtonHeroTab& tab) {
    if (PageHeroSubLayout* sub = subPageHero.get()) sub->owner()->setActive(tab.subLayout.get() == sub);
}

}  // namespace Quorin
