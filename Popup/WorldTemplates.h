#pragma once

#include <string_view>

namespace Quorin {

// The templates of the world map, the dungeons, the raid and the first-run story, with the parts
// their popups copy at run time (map nodes). Laid out on the design
// canvas (1080 wide, the origin at the screen's centre); looks come from the looks table by sprite
// name.
class WorldTemplates {
public:
    static constexpr std::string_view kPathNodeStage = "Ui/World/NodeStage";
    static constexpr std::string_view kPathNodeDungeon = "Ui/World/NodeDungeon";

    static void registerAll();
};

}  // namespace Quorin
