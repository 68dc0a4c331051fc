#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"

namespace Quorin {

// One day of the daily login reward: its day, its diamonds, and one of three looks (not yet,
// ready, claimed). The seventh day's cell also shows the sign-in hero in place of its diamonds
// while the player does not own it.
class ILvDailyReward : public engine::Component {
public:
    static constexpr std::string_view kDayFormat = "Day {0}";

    // Authored; nodeDiamondHero only on the seventh day (positive: diamonds, negative: the hero).
    engine::Handle<engine::Text> textDay;
    engine::Handle<engine::Text> textAmount;
    engine::Handle<ItemNode> nodeDiamondHero;
    engine::Handle<engine::SceneObject> markerLocked;
    engine::Handle<engine::SceneObject> markerClaimed;
    engine::Handle<engine::SceneObject> decorReadyClaim;

    void setData(int day, int amount);
    void setUnclaimed();
    void setReadyClaim();
    void setClaimed();

private:
    void show(bool locked, bool ready, bool claimed);
};

}  // namespace Quorin
