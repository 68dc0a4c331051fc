#pragma once

#include <cstddef>

// Every allocation of the benchmark binary is counted (operator new is replaced in
// AllocationCount.cpp), so a benchmark can report how many happened inside its timed loop.
std::size_t allocationCount();
