#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One sound that started: written by the silent output when a play or one-shot actually begins
// (after its delay, and not while held by a pause).
struct AudioLogEntry {
    std::string clip;
    std::string source;    // name of the source's object
    float volume = 0;      // effective: scale × source volume × master volume, 0 when muted
    bool oneShot = false;
    std::int64_t frame = 0;  // Time::frameCount() when it began
    double time = 0;         // real seconds since start-up when it began
};

// What the silent output played, in order. Cleared by Runtime::reset.
class AudioLog {
public:
    static const std::vector<AudioLogEntry>& entries();
    static void record(AudioLogEntry entry);
    static void clear();
    // Entries of one clip.
    static std::size_t countOf(const std::string& clip);
};

}  // namespace engine
