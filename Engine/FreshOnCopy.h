#pragma once

#include <utility>

namespace engine {

// Run-time state that a copy does not take: a template instantiated by copy starts with a fresh
// value (playback positions, queued plays, listeners wired by code), keeping only authored data.
template <typename T>
class FreshOnCopy {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace engine
