#pragma once

#include <string_view>

namespace Quorin {

// The templates of the quest screen, the event list, the attendance events and the daily login
// reward, with the rows their popups copy at run time. Laid out on the design canvas (1080 wide,
// the origin at the screen's centre); looks come from the looks table by sprite name.
class QuestEventTemplates {
public:
    static constexpr std::string_view kPathRowQuest = "Ui/Quest/RowQuest";

    static void registerAll();
};

}  // namespace Quorin
