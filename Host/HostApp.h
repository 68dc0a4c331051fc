#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Host/HostOptions.h"

namespace engine {
class FileLock;
}

namespace host {

// The executable's life: set up the platform from the command line, boot the first scene and
// step frames at a fixed frame time until the frame budget is spent or the game quits.
class HostApp {
public:
    // Registers scenes and returns the first; an empty name refuses the start (the game said why).
    using SceneRegistration = std::function<std::string()>;

    explicit HostApp(HostOptions options) : options_(std::move(options)) {}
    // Returns the process exit code: 0, or kExitUnsaved when changes could not be saved at the end.
    int run(const SceneRegistration& registerScenes);
    static constexpr int kExitUnsaved = 3;
    // Held in the data folder for the whole run.
    static constexpr const char* kLockFileName = "quorin.lock";

    // The content folder: the option, else the project's content/ found from the build or from
    // the executable's location.
    static std::string resolveContentDir(const std::string& option);

private:
    static bool lockDataDir(const std::string& dataDir, std::unique_ptr<engine::FileLock>& lock);

    HostOptions options_;
};

}  // namespace host
