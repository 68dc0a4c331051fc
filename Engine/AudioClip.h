#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound as far as playback timing goes: its name and its length in seconds.
struct AudioClip {
    std::string name;
    float length = 0;
};

// Shared and immutable, so sources and sound records may keep one across frames and scenes.
using AudioClipRef = std::shared_ptr<const AudioClip>;

// The clips known by name. Registrations stay across Runtime::reset, like other content.
class AudioClips {
public:
    // Registers a clip, replacing one of the same name (references to the old one keep it). A
    // negative or non-finite length is logged and taken as 0.
    static AudioClipRef add(std::string name, float lengthSeconds);
    // None when no clip has that name.
    static AudioClipRef find(const std::string& name);
    static std::size_t count();
    static void clear();
};

}  // namespace engine
