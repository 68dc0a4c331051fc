#pragma once

#include <string_view>

namespace Quorin {

// The templates of the research trees, the research detail, the soul rituals and the summary of
// their bonuses, with the node and row templates the popups copy at run time. Laid out on the
// design canvas (1080 wide, the origin at the screen's centre); looks come from the looks table.
class ResearchTemplates {
public:
    static constexpr std::string_view kPathResearchNode = "Ui/Research/Node";
    static constexpr std::string_view kPathRitualRow = "Ui/Research/RitualRow";

    static void registerAll();
};

}  // namespace Quorin
