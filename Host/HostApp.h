#pragma once

#include <functional>
#include <memory>
#include <optional>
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

    // A driver of the run (the battle autoplay). onFrameCap runs when the frame budget is spent
    // and answers whether to step on (bounded by the driver); exitCode, asked after every frame,
    // ends the run with that code once it has one.
    struct Hooks {
        std::function<bool()> onFrameCap;
        std::function<std::optional<int>()> exitCode;
    };

    explicit HostApp(HostOptions options) : options_(std::move(options)) {}
    // Returns the process exit code: the driver's, else 0, or kExitUnsaved when changes could not
    // be saved at the end.
    int run(const SceneRegistration& registerScenes, const Hooks& hooks = {});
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
