#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Vector.h"
#include "Host/HostOptions.h"

namespace engine {
class TextRasterizer;
class FileLock;
}

namespace host {

class HostDisplay;

// What the executable hands the host beside its options.
struct HostServices {
    HostDisplay* display = nullptr;          // none: headless
    engine::TextRasterizer* text = nullptr;  // none: text is not drawn
    engine::Vector2 designSize{1080, 1920};  // the screen the layout is made for
    engine::Vector2Int shotSize{540, 960};   // headless screenshots, in pixels
    std::function<void()> onScreenResized;   // after the screen's size changed
};

// The executable's life: set up the platform from the command line, boot the first scene and
// step frames at a fixed frame time until the frame budget is spent or the game quits. Headless,
// frames are stepped one after another; in a window, they follow real time (FrameAccumulator),
// each shown frame is drawn by the software renderer, and a minimised window steps nothing.
//
// The window is presented to the game as a device screen of the design's density: the screen's
// size is the design size grown in one direction to the window's aspect, and the frame is scaled
// to the window, so the layout looks the same at every window size.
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
    // Returns the process exit code: the driver's when it failed, else kExitUnsaved when changes
    // could not be saved at the end, 1 when a screenshot could not be written, else 0.
    int run(const SceneRegistration& registerScenes, const HostServices& services = {}, const Hooks& hooks = {});
    static constexpr int kExitUnsaved = 3;
    // Held in the data folder for the whole run.
    static constexpr const char* kLockFileName = "quorin.lock";

    // The content folder: the option, else the project's content/ found from the build or from
    // the executable's location.
    static std::string resolveContentDir(const std::string& option);
    // The screen a window of `window` pixels stands for, for a layout of `design` units.
    static engine::Vector2Int screenForWindow(engine::Vector2Int window, engine::Vector2 design);

private:
    static bool lockDataDir(const std::string& dataDir, std::unique_ptr<engine::FileLock>& lock);

    HostOptions options_;
};

}  // namespace host
