/*
 * Switches a page's object on at once and off after a delay, and keeps the checker that its unlock
 * state is read from on each query.
 */
#include "Game/Lobby/LobbyPageView.h"

#include "Engine/SceneObject.h"
#include "Framework/Utility/ComponentExtensions.h"

namespace Quorin {

void LobbyPageView::init(int index, std::function<bool(int)> stageToUnlockGetter) {
    pageIndex = index;
    pageUnlockedChecker = std::move(stageToUnlockGetter);
}

void LobbyPageView::show() {
    // Stops every routine of this component, including those a derived page has started on itself.
    stopAllRoutines();
    owner()->setActive(true);
}

void LobbyPageView::hide(float delay) {
    if (!owner()->activeInHierarchy()) return;
    const engine::Handle<engine::SceneObject> page(owner());
    // The callback holds the scene object's handle, so it does nothing if the page is destroyed
    // during the delay.
    ComponentExtensions::invokeDelayed(*this, delay, [page] {
        if (page) page->setActive(false);
    });
}

}  // namespace Quorin
