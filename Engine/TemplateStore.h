#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class SceneObject;

// Stored object trees found by "folder/name" paths. A template is built by its registered
// builder the first time it is loaded and then kept; load returns the stored template itself,
// never a copy (instantiate it to get a live copy). Templates never run handlers.
class TemplateStore {
public:
    using Builder = std::function<void(SceneObject& root)>;

    static void registerTemplate(const std::string& path, Builder builder);
    static bool has(const std::string& path);
    // None (and logged) for an unknown path.
    static Handle<SceneObject> load(const std::string& path);
    // Every registered path under `folder/`, sorted.
    static std::vector<std::string> pathsIn(const std::string& folder);
    static void unregister(const std::string& path);

    // What one engine context holds: each test's context starts with no template.
    struct Entry {
        Builder builder;
        Handle<SceneObject> built;
    };
    using State = std::map<std::string, Entry>;

private:
    static State& entries();
};

}  // namespace engine
