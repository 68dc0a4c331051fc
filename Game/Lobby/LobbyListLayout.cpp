/*
 * Sizes a list's content to the taller of its rows and its viewport, places it, then scrolls to
 * the top. The new height must be set before the group lays out its rows and before the scroll
 * position is applied.
 */
#include "Game/Lobby/LobbyListLayout.h"

#include <algorithm>

#include "Engine/LayoutGroup.h"
#include "Engine/ScrollView.h"
#include "Engine/SceneObject.h"

namespace Quorin {

void LobbyListLayout::fitContent(engine::SceneObject& content) {
    auto* group = content.getComponent<engine::LayoutGroup>();
    if (!group) return;
    engine::SceneObject* viewport = content.parent();
    const float viewHeight = viewport ? viewport->rectSize().y : 0;
    // With 1400 of rows in a 1000 viewport the height is 1400 and y becomes -200; short lists are
    // stretched to 1000 and stay at 0.
    content.rect().size.y = std::max(group->preferredSize().y, viewHeight);
    // Its top edge on the viewport's top edge.
    content.setAnchoredPosition({content.anchoredPosition().x, (viewHeight - content.rect().size.y) / 2});
    group->layout();
    if (viewport)
        if (auto* scroll = viewport->getComponent<engine::ScrollView>()) scroll->setVerticalNormalizedPosition(1);
}

}  // namespace Quorin
