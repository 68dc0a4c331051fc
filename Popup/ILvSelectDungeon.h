#pragma once

#include <cstdint>
#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Helper/StageInfo.h"

namespace engine {
class Text;
}

namespace Quorin {

// One dungeon of the dungeon selector: its cleared stages, an enter button and a raid button.
// Entering needs at least one ticket of the dungeon: without one the ticket offer opens instead.
class ILvSelectDungeon : public engine::Component {
public:
    static constexpr std::string_view kRaidNeedsClearText = "Clear a stage of this dungeon first";
    static constexpr float kToastSeconds = 1.5f;

    // Authored.
    DungeonType dungeonType = DungeonType::Gold;
    engine::Handle<engine::Text> textClearedStage;
    engine::Handle<engine::Text> textTitle;

    // Gold and soul open their stage map; the time dungeon is entered at once, for one ticket.
    void onClickButtonEnter();
    void onClickButtonRaid();

    // The ticket count of the type (gold for any type but soul and time) is above 0; otherwise
    // opens the ticket offer.
    static bool checkTicket(DungeonType type);
    // Enters that dungeon stage as the selector does: the ticket check, then one ticket spent and
    // the transition (the ticket store's toast when the spend fails). False when nothing was spent.
    static bool checkToEnter(const StageInfo& stageInfo);
    // The tickets held for the type: soul and time their own, any other type gold.
    static std::int32_t ownedTickets(DungeonType type);

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin
