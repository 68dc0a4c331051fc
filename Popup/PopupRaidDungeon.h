#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"
#include "AssetData/Vocabulary/MinMax.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

// A raid of a dungeon: n of its tickets for n times its reward range, without playing. The range
// grows with the stages cleared.
class PopupRaidDungeon : public Popup {
public:
    static constexpr std::string_view kRewardRangeFormat = "{0} - {1}";
    static constexpr std::string_view kTicketFormat = "{0} / {1}";
    static constexpr std::string_view kBestScoreFormat = "Best round {0}";
    static constexpr std::string_view kRewardDescription = "Raid reward";

    // Authored: what shows only for one dungeon type.
    std::vector<engine::Handle<engine::SceneObject>> listUiGoldDungeon;
    std::vector<engine::Handle<engine::SceneObject>> listUiSoulDungeon;
    std::vector<engine::Handle<engine::SceneObject>> listUiTimeDungeon;
    engine::Handle<engine::Text> textRewardAmount;
    engine::Handle<engine::Text> textTicketAmount;
    engine::Handle<engine::Button> buttonRaid;
    engine::Handle<engine::Text> bestScore;  // the time dungeon's only
    engine::Handle<engine::Text> textTitle;

    void setData(DungeonType type);
    DungeonType dungeonType() const { return dungeonType_; }
    std::int32_t ticketCount() const { return ticketCount_; }
    std::int32_t ownedTickets() const { return ownedTickets_; }
    const MinMaxInt& rewardRange() const { return rewardRange_; }

    // Tickets chosen, held to 0..owned.
    void onClickButtonToUpdateTicket(std::int32_t amount);
    void onClickButtonMore() { onClickButtonToUpdateTicket(1); }
    void onClickButtonLess() { onClickButtonToUpdateTicket(-1); }
    // Spends the chosen tickets and grants a draw from range × tickets, in one commit.
    void onClickButtonRaid();

private:
    void refresh();

    DungeonType dungeonType_ = DungeonType::Gold;
    std::int32_t ticketCount_ = 0;
    std::int32_t ownedTickets_ = 0;
    MinMaxInt rewardRange_;
};

}  // namespace Quorin
