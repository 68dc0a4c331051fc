#pragma once

#include <string_view>

namespace Quorin {

// The templates of the tower screen and the collection screen, with the rows and cells their
// popups copy at run time. Laid out on the design canvas (1080 wide, the origin at the screen's
// centre); looks come from the looks table.
class TowerCollectionTemplates {
public:
    static constexpr std::string_view kPathTowerRow = "Ui/Tower/Row";
    static constexpr std::string_view kPathCollectionRow = "Ui/Collection/Row";
    static constexpr std::string_view kPathCollectionCell = "Ui/Collection/Cell";

    static void registerAll();
};

}  // namespace Quorin
