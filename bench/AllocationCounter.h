#pragma once

#include <cstddef>

// Every allocation of the benchmark binary goes through a replaced operator new that counts it,
// so a benchmark can report how many happened inside its timed loop.
std::size_t allocationCount();
