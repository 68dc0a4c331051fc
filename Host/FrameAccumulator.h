#pragma once

namespace host {

// Turns real time into whole fixed frame steps: time passed is added up and every full frame
// time of it is one step; the remainder waits for the next call. After a long stall (a debugger,
// a dragged window) at most maxSteps are due and the rest is dropped, so the game slows down
// instead of spending ever longer catching up.
class FrameAccumulator {
public:
    explicit FrameAccumulator(double frameTime, int maxSteps = 8) : frameTime_(frameTime), maxSteps_(maxSteps) {}

    // Adds `elapsedSeconds` of real time (negative or not a number counts as none) and returns
    // how many frames to step now.
    int add(double elapsedSeconds);
    // Real time waiting for its frame, in seconds (less than one frame time).
    double pending() const { return pending_; }
    double frameTime() const { return frameTime_; }

private:
    double frameTime_;
    int maxSteps_;
    double pending_ = 0;
};

}  // namespace host
