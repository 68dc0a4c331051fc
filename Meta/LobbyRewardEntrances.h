#pragma once

namespace engine {
class SceneObject;
}

namespace Quorin {

class NotificationNode;

// The World page's column of reward entrances under the top bar: quests (MetaQuest), events
// (MetaEventAttendance, from the second stage on) and the daily login reward (MetaDailyReward),
// each with its red dot under the page's own notification node, so the lobby refreshes them with
// the page.
class LobbyRewardEntrances {
public:
    static constexpr float kSize = 170;
    static constexpr float kLeft = -430;
    static constexpr float kFirstInset = 230;  // from the page's top edge: below the top bar
    static constexpr float kGap = 24;

    static void build(engine::SceneObject& page, NotificationNode* pageNode);
};

}  // namespace Quorin
