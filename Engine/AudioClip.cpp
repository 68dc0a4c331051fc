/*
 * Keeps a registry of immutable clips by name, handing out shared references that outlive
 * replacement or clearing.
 */
#include "Engine/AudioClip.h"

#include <cmath>
#include <unordered_map>

#include "Engine/Log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a clip can be registered even during static
// initialization elsewhere.
std::unordered_map<std::string, AudioClipRef>& registry() {
    static std::unordered_map<std::string, AudioClipRef> clips;
    return clips;
}
}  // namespace

AudioClipRef AudioClips::add(std::string name, float lengthSeconds) {
    if (!(lengthSeconds >= 0) || std::isinf(lengthSeconds)) {
        Log::warning("audio", "clip '" + name + "' has an invalid length; taken as 0");
        lengthSeconds = 0;
    }
    // The name is copied into the clip here because the next line moves it away as the key.
    auto clip = std::make_shared<const AudioClip>(AudioClip{name, lengthSeconds});
    registry()[std::move(name)] = clip;
    return clip;
}

AudioClipRef AudioClips::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::size_t AudioClips::count() { return registry().size(); }

void AudioClips::clear() { registry().clear(); }

}  // namespace engine
