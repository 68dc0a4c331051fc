#include "Host/FrameAccumulator.h"

#include <cmath>

namespace host {

int FrameAccumulator::add(double elapsedSeconds) {
    if (!(elapsedSeconds > 0) || !(frameTime_ > 0)) return 0;
    pending_ += elapsedSeconds;
    // A microsecond of slack, so that frame times summed in floating point land on their frame.
    const double steps = std::floor((pending_ + 1e-6) / frameTime_);
    if (steps >= maxSteps_) {
        pending_ = 0;
        return maxSteps_;
    }
    pending_ = std::fmax(0.0, pending_ - steps * frameTime_);
    return static_cast<int>(steps);
}

}  // namespace host
