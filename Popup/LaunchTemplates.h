#pragma once

namespace Quorin {

// The templates of the small lobby screens: settings and nickname. Laid out on the design canvas
// (1080 wide, the origin at the screen's centre); looks come from the looks table by sprite name.
class LaunchTemplates {
public:
    static void registerAll();
};

}  // namespace Quorin
