/*
 * Carries one run of the executable from startup to exit code. Startup locks the data folder,
 * opens the preference store, sets the content root and loads the first scene, in that order,
 * since each step relies on those before it. One of two loops then steps the engine, unpaced
 * without a display or paced by a FrameAccumulator with one, and both ask the same budget check
 * before a step. FrameOutput turns the current scene into pixels for the window and for
 * screenshots. Shutdown saves and closes the store before the engine is reset.
 */
#include "Host/HostApp.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include "Engine/Application.h"
#include "Engine/Canvas.h"
#include "Engine/ContentFiles.h"
#include "Engine/FileLock.h"
#include "Engine/ImmediateGui.h"
#include "Engine/Log.h"
#include "Engine/Looks.h"
#include "Engine/PixelCanvas.h"
#include "Engine/PngFile.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Engine/Runtime.h"
#include "Engine/SceneDrawer.h"
#include "Engine/SceneManager.h"
#include "Host/FrameAccumulator.h"
#include "Host/HostDisplay.h"

namespace host {

namespace fs = std::filesystem;

namespace {
constexpr const char* kLooksFile = "looks.json";
}

// A given option is returned unchecked. Otherwise the parents of the executable are searched
// upwards: for /a/b/bin/quorin that is /a/b/bin/content, /a/b/content, then /a/content, and the
// root itself is not tried.
std::string HostApp::resolveContentDir(const std::string& option) {
    if (!option.empty()) return option;
#ifdef QUORIN_SOURCE_CONTENT_DIR
    if (fs::is_directory(QUORIN_SOURCE_CONTENT_DIR)) return QUORIN_SOURCE_CONTENT_DIR;
#endif
    std::error_code ec;
    // With the error code overload a failed read does not throw; the loop is then skipped and the
    // relative "content" is returned.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (fs::path dir = exe.parent_path(); !ec && !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "content")) return (dir / "content").string();
    }
    return "content";
}

// The folder is created first because the lock file lies inside it. On success the lock is handed
// out through `lock`, and the caller has to keep it for as long as it uses the folder.
bool HostApp::lockDataDir(const std::string& dataDir, std::unique_ptr<engine::FileLock>& lock) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "quorin: cannot create the data folder " << dataDir << ": " << ec.message() << "\n";
        return false;
    }
    const std::string path = (fs::path(dataDir) / kLockFileName).string();
    std::string reason;
    switch (engine::FileLock::tryAcquire(path, lock, reason)) {
        case engine::FileLock::Result::Acquired: return true;
        case engine::FileLock::Result::InUse:
            std::cerr << "quorin: the data folder " << dataDir
                      << " is in use by another copy of the game; not starting\n";
            return false;
        case engine::FileLock::Result::Failed: break;
    }
    std::cerr << "quorin: cannot lock the data folder " << dataDir << " (" << path << ": " << reason << ")\n";
    return false;
}


// One side keeps the design size and the other grows, so the layout is never cropped. For a
// 1080x1920 design (aspect 0.5625), a 400x960 window is narrower and gives 1080x2592, while a
// 1000x1000 window is wider and gives 1920x1920. An empty window falls back to the design size,
// which also avoids dividing by zero.
engine::Vector2Int HostApp::screenForWindow(engine::Vector2Int window, engine::Vector2 design) {
    if (window.x <= 0 || window.y <= 0 || !(design.x > 0) || !(design.y > 0))
        return {static_cast<int>(design.x), static_cast<int>(design.y)};
    const double aspect = static_cast<double>(window.x) / window.y;
    if (aspect < design.x / design.y) return {static_cast<int>(design.x), static_cast<int>(std::lround(design.x / aspect))};
    return {static_cast<int>(std::lround(design.y * aspect)), static_cast<int>(design.y)};
}

namespace {

// Draws frames and writes the screenshots asked for on the command line or by key.
class FrameOutput {
public:
    FrameOutput(const HostOptions& options, const HostServices& services)
        : options_(options), services_(services), drawer_(canvas_, services.text) {}

    engine::SceneDrawer& drawer() { return drawer_; }
    // One drawing: the immediate-mode interface first asks its drawers, then the scene is drawn.
    void draw() {
        engine::ImmediateGui::drawFrame();
        drawer_.draw();
    }
    engine::PixelCanvas& canvas() { return canvas_; }

    // The window (or the headless picture) is `pixels` large: the screen follows it.
    void fit(engine::Vector2Int pixels) {
        canvas_.resize(pixels.x, pixels.y);
        engine::ImmediateGui::setScreenSize(pixels.x, pixels.y);
        const engine::Vector2Int screen = HostApp::screenForWindow(pixels, services_.designSize);
        // Different windows can stand for the same screen: 540x960 and 1080x1920 both give
        // 1080x1920. The canvas above still has to be resized then, but the layout does not
        // change.
        if (screen.x == engine::Screen::width() && screen.y == engine::Screen::height()) return;
        // The new size is set first, so that the canvases and then the callback work from it.
        engine::Screen::setSize(screen.x, screen.y);
        engine::Canvas::fitRootsToScreen();
        if (services_.onScreenResized) services_.onScreenResized();
    }
    bool screenshotDue(long frame) const {
        for (const auto& s : options_.screenshots)
            if (s.frame == frame) return true;
        return false;
    }
    // Writes every screenshot asked for after this frame; false when one failed.
    bool writeDue(long frame) {
        bool ok = true;
        // write stands before `&& ok`, so one failed file does not keep the later ones from being
        // written.
        for (const auto& s : options_.screenshots)
            if (s.frame == frame) ok = write(s.path) && ok;
        return ok;
    }
    bool write(const std::string& path) {
        if (!engine::writePng(canvas_, path)) {
            std::cerr << "quorin: cannot write the screenshot " << path << "\n";
            return false;
        }
        engine::Trace::line("host: screenshot " + path);
        return true;
    }

private:
    const HostOptions& options_;
    const HostServices& services_;
    // Declared before drawer_, which is constructed from it; members are initialised in
    // declaration order.
    engine::PixelCanvas canvas_;
    engine::SceneDrawer drawer_;
};

}  // namespace

int HostApp::run(const SceneRegistration& registerScenes, const HostServices& services, const Hooks& hooks) {
    engine::Trace::setEnabled(options_.trace);
    if (options_.seed) engine::Random::seed(*options_.seed);

    const std::string dataDir = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
    // A second copy on the same folder would overwrite the first one's saves; it refuses to start.
    std::unique_ptr<engine::FileLock> folderLock;
    // folderLock is a local of run, so it is still held when the store is closed further down.
    if (!lockDataDir(dataDir, folderLock)) return 1;
    const std::string storePath = (fs::path(dataDir) / "preferences.db").string();
    if (!engine::PrefStore::open(storePath)) {
        std::cerr << "quorin: cannot open the preference store at " << storePath << "\n";
        return 1;
    }
    engine::ContentFiles::setRoot(resolveContentDir(options_.contentDir));
    {
        std::vector<engine::JsonError> errors;
        if (!engine::Looks::load(kLooksFile, errors)) {
            // Only the pictures suffer: everything draws in the fallback look.
            for (const auto& e : errors) std::cerr << "quorin: content: " << e.text() << "\n";
        }
    }

    const std::string first = registerScenes();
    if (first.empty()) {
        engine::PrefStore::close();
        return 1;
    }
    if (!engine::SceneManager::load(first)) {
        std::cerr << "quorin: no first scene '" << first << "'\n";
        engine::PrefStore::close();
        return 1;
    }
    FrameOutput output(options_, services);
    HostDisplay* display = services.display;
    output.fit(display ? display->size() : services.shotSize);
    bool shotsOk = true;
    long frame = 0;
    std::optional<int> exitCode;
    // Past the frame cap a driver may ask for more frames (bounded by the driver); its exit code,
    // asked after every frame, ends the run.
    auto budgetLeft = [&] {
        // The assignment is meant: an optional holding 0 also counts as set, so a driver ends the
        // run with success too. It is asked before the quit check, so its code is kept even when
        // the game quits in the same frame.
        if (hooks.exitCode && (exitCode = hooks.exitCode())) return false;
        if (engine::Application::quitRequested()) return false;
        // The default of -1 never reaches the cap. At the cap the run ends unless a driver is
        // present and asks for more.
        if (options_.frames >= 0 && frame >= options_.frames) return hooks.onFrameCap && hooks.onFrameCap();
        return true;
    };
    if (!display) {
        while (budgetLeft()) {
            engine::Runtime::step(options_.frameTime);
            // Counted before the check, so a screenshot of frame 1 shows the state after the first
            // step. Headless, other frames are not drawn at all.
            ++frame;
            if (output.screenshotDue(frame)) {
                output.draw();
                shotsOk = output.writeDue(frame) && shotsOk;
            }
        }
    } else {
        const engine::Vector2Int size = display->size();
        engine::Trace::line("host: window " + std::to_string(size.x) + "x" + std::to_string(size.y));
        FrameAccumulator clock(options_.frameTime);
        double last = display->seconds();
        long drawnFrame = -1, presentedFrame = -1;
        while (budgetLeft()) {
            // Input is pumped before the steps, so the frames stepped in this pass can already
            // react to it.
            const DisplayEvents events = display->pump(output.drawer());
            if (events.closed) engine::Application::quit();
            if (events.resized) output.fit(display->size());
            const double now = display->seconds();
            // While minimised the clock is not fed, yet `last` still moves on, so the time spent
            // minimised is not made up afterwards.
            int steps = events.minimised ? 0 : clock.add(now - last);
            last = now;
            // No frame has the number -1, so the picture is drawn and presented again even when no
            // step is due.
            if (events.resized) drawnFrame = presentedFrame = -1;
            // Several steps can be due at once, so the budget is asked before each: with a cap of
            // 10, no driver and 3 steps due at frame 9, only one is taken.
            for (; steps > 0 && budgetLeft(); --steps) {
                engine::Runtime::step(options_.frameTime);
                ++frame;
                // A requested frame may fall in the middle of a catch-up. It must be drawn now,
                // before the next step changes the scene.
                if (output.screenshotDue(frame)) {
                    output.draw();
                    drawnFrame = frame;
                    shotsOk = output.writeDue(frame) && shotsOk;
                }
            }
            // Drawn once for each new frame (or new window size), however many steps it took.
            if (drawnFrame != frame) {
                output.draw();
                drawnFrame = frame;
            }
            // Tracked apart from drawnFrame: a frame already drawn for a screenshot is not drawn
            // twice, but it still has to reach the window.
            if (presentedFrame != frame) {
                display->present(output.canvas());
                presentedFrame = frame;
            }
            // A failure here is only reported; unlike the command line's screenshots, it does not
            // change the exit code.
            if (events.screenshot) {
                const std::string path = "quorin-" + std::to_string(frame) + ".png";
                if (output.write(path)) std::cout << "quorin: wrote " << path << "\n";
            }
            // Sleeps half a frame, about 4.2 ms at 1/120 s, and only while less than half a frame
            // is pending; otherwise the next step is near and the loop polls on.
            if (clock.pending() < options_.frameTime * 0.5) display->sleep(options_.frameTime * 0.5);
        }
    }
    // Broadcast before the save, so that preferences changed by quit handlers are still written.
    engine::Runtime::broadcastQuit();
    engine::PrefStore::save();
    // The failed saves were reported as they happened; quitting now loses what they held.
    const bool unsaved = engine::PrefStore::hasUnsavedChanges();
    if (unsaved) std::cerr << "quorin: quitting with changes that could not be saved to " << storePath << "\n";
    engine::PrefStore::close();
    // Ends routines still waiting and frees every object, so nothing outlives the run.
    engine::Runtime::reset();
    engine::Trace::line("host: stopped after " + std::to_string(frame) + " frames");
    // A driver's failure wins.
    if (exitCode && *exitCode != 0) return *exitCode;
    // A driver's 0 does not return above, so a successful battle run whose changes were not saved
    // still exits with 3.
    if (unsaved) return kExitUnsaved;
    return shotsOk ? 0 : 1;
}

}  // namespace host
