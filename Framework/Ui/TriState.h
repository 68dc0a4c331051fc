#pragma once

#include <cstdint>

namespace Quorin {

// The three-way state of a cell (a stage, a dungeon, a reward chest): stores return it and
// ItemNode3 shows it.
enum class TriState : std::int32_t { State1 = 0, State2 = 1, State3 = 2 };

}  // namespace Quorin
