#pragma once

#include <string_view>

namespace Quorin {

// One --trace line per battle event (round start, spawn, kill, level-up, pause, result), stamped
// with the battle clock so that two runs of one seed print the same text.
class BattleTrace {
public:
    static bool enabled();
    // "battle t=<battle seconds, 3 decimals> <text>"; nothing while tracing is off.
    static void line(std::string_view text);
};

}  // namespace Quorin
