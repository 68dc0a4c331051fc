#include <cstdio>

namespace {

// Figures from a build with assertions and without optimisation (the dev preset) mean nothing;
// the benchmarks are built there only so that they keep compiling.
[[maybe_unused]] const bool kWarned = [] {
#ifndef NDEBUG
    std::fputs("quorin_bench: this is not an optimised build; measure with the release preset\n", stderr);
#endif
    return true;
}();

}  // namespace
