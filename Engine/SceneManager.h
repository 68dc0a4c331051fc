#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A background scene load: done once the scene is built.
struct SceneLoad {
    std::string scene;
    bool isDone = false;
    std::int64_t requestedFrame = 0;
};

// Scenes by name. Loading replaces every non-persistent object (their disable and destroy
// handlers run) and then runs the scene's builder, whose objects run their creation and enable
// handlers as they are made. A load asked during a frame happens at that frame's end; outside a
// frame, at once. A background load happens at the end of a later frame than the one it was asked in.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(const std::string& name);
    // False (and logged) for an unknown scene.
    static bool load(const std::string& name);
    static std::shared_ptr<const SceneLoad> loadAsync(const std::string& name);
    static const std::string& activeSceneName();
    static std::size_t loadsDone() { return loadsDone_; }

    // The registered scenes of one engine context.
    using Registry = std::map<std::string, Builder>;

private:
    friend class Runtime;
    static void applyPendingLoads();
    static void apply(const std::string& name);
    static void resetState();
    static Registry& registry();
    static inline std::vector<std::shared_ptr<SceneLoad>> pending_;
    static inline std::size_t loadsDone_ = 0;
};

}  // namespace engine
