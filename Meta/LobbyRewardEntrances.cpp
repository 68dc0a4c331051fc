/*
 * Builds a column of three buttons down the lobby page, each with its own entrance component,
 * label, red dot and notification node. The template makes the shared parts and returns the
 * component, and build adds the shine that belongs to the quest button alone. Alarms are wired
 * upward: each button's node holds its dot and is joined to the page's node when there is one.
 */
#include "Meta/LobbyRewardEntrances.h"

#include <string>

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/NotificationNode.h"
#include "Framework/Ui/UiEdgeAnchor.h"
#include "Meta/MetaDailyReward.h"
#include "Meta/MetaEventAttendance.h"
#include "Meta/MetaQuest.h"

namespace Quorin {

namespace {

using engine::SceneObject;

// A square button at slot `slot` of the column, with its label, red dot and notification node.
template <typename Entrance>
Entrance* entrance(SceneObject& page, NotificationNode* pageNode, int slot, const char* name, const char* sprite,
                   const char* caption) {
    using Self = LobbyRewardEntrances;
    SceneObject* o = SceneObject::create(name, &page).get();
    o->rect().size = {Self::kSize, Self::kSize};
    o->setAnchoredPosition({Self::kLeft, 0});
    // Each slot moves down by one button and one gap; slot 2 starts at kFirstInset + 2 * (kSize +
    // kGap).
    o->addComponent<UiEdgeAnchor>(UiEdgeAnchor::Edge::Top,
                                  Self::kFirstInset + static_cast<float>(slot) * (Self::kSize + Self::kGap));
    o->addComponent<engine::Image>()->sprite = sprite;
    auto* component = o->addComponent<Entrance>();
    const engine::Handle<Entrance> target(component);
    o->addComponent<engine::Button>()->onClick.add([target] {
        if (Entrance* e = target.get()) e->onClick();
    });
    SceneObject* text = SceneObject::create("Label", o).get();
    text->rect().size = {Self::kSize, 50};
    text->setAnchoredPosition({0, -Self::kSize / 2 + 30});
    auto* t = text->addComponent<engine::Text>();
    t->text = caption;
    t->fontSize = 32;
    t->alignment = engine::TextAlignment::Center;
    // Label and dot let touches through to the button beneath them.
    t->raycastTarget = false;

    SceneObject* dot = SceneObject::create("Dot", o).get();
    dot->rect().size = {40, 40};
    // The centre is 16 in from both edges and half the dot is 20, so it sticks out 4 past the
    // corner.
    dot->setAnchoredPosition({Self::kSize / 2 - 16, Self::kSize / 2 - 16});
    auto* dotImage = dot->addComponent<engine::Image>();
    dotImage->sprite = "NotificationDot";
    dotImage->raycastTarget = false;
    dot->setActive(false);
    auto* node = o->addComponent<NotificationNode>();
    node->iconAlarm = dot;
    if (pageNode) pageNode->addSubNode(node);
    return component;
}

}  // namespace

void LobbyRewardEntrances::build(SceneObject& page, NotificationNode* pageNode) {
    auto* quest = entrance<MetaQuest>(page, pageNode, 0, "ButtonQuest", "LobbyEntranceQuest", "Quests");
    SceneObject* shine = SceneObject::create("Shine", quest->owner()).get();
    shine->rect().size = {kSize + 20, kSize + 20};
    // Created after the label and the dot, it is moved to the front of the children so that both
    // are drawn over it.
    shine->setSiblingIndex(0);
    auto* shineImage = shine->addComponent<engine::Image>();
    shineImage->sprite = "LobbyEntranceShine";
    shineImage->raycastTarget = false;
    shine->setActive(false);
    quest->fxShine = shine;
    entrance<MetaEventAttendance>(page, pageNode, 1, "ButtonEvents", "LobbyEntranceEvents", "Events");
    entrance<MetaDailyReward>(page, pageNode, 2, "ButtonDaily", "LobbyEntranceDaily", "Daily");
}

}  // namespace Quorin
