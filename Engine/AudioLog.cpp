/*
 * Appends started sounds to one process-wide list, which is read back in order or counted by clip
 * name.
 */
#include "Engine/AudioLog.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AudioLogEntry>& log() {
    static std::vector<AudioLogEntry> entries;
    return entries;
}
}  // namespace

// The reference is to the live list, so a later record() can invalidate iterators into it.
const std::vector<AudioLogEntry>& AudioLog::entries() { return log(); }

void AudioLog::record(AudioLogEntry entry) { log().push_back(std::move(entry)); }

void AudioLog::clear() { log().clear(); }

std::size_t AudioLog::countOf(const std::string& clip) {
    const auto& l = log();
    return static_cast<std::size_t>(std::count_if(l.begin(), l.end(), [&](const AudioLogEntry& e) { return e.clip == clip; }));
}

}  // namespace engine
