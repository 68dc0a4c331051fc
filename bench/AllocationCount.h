#pragma once

#include <cstddef>

// Allocations made through operator new by this benchmark binary so far (EventBusBench.cpp
// replaces the operator).
std::size_t benchAllocationCount();
