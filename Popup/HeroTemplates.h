#pragma once

namespace Quorin {

// The templates of the hero info and new-card popups. Laid out on the design canvas (1080 wide,
// the origin at the screen's centre); looks come from the looks table by sprite name.
class HeroTemplates {
public:
    static void registerAll();
};

}  // namespace Quorin
