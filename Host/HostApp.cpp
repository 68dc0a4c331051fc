#include "Host/HostApp.h"

#include <filesystem>
#include <iostream>

#include "Engine/Application.h"
#include "Engine/ContentFiles.h"
#include "Engine/FileLock.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Engine/Runtime.h"
#include "Engine/SceneManager.h"

namespace host {

namespace fs = std::filesystem;

std::string HostApp::resolveContentDir(const std::string& option) {
    if (!option.empty()) return option;
#ifdef QUORIN_SOURCE_CONTENT_DIR
    if (fs::is_directory(QUORIN_SOURCE_CONTENT_DIR)) return QUORIN_SOURCE_CONTENT_DIR;
#endif
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (fs::path dir = exe.parent_path(); !ec && !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "content")) return (dir / "content").string();
    }
    return "content";
}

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

int HostApp::run(const SceneRegistration& registerScenes, const Hooks& hooks) {
    engine::Trace::setEnabled(options_.trace);
    if (options_.seed) engine::Random::seed(*options_.seed);

    const std::string dataDir = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
    // A second copy on the same folder would overwrite the first one's saves; it refuses to start.
    std::unique_ptr<engine::FileLock> folderLock;
    if (!lockDataDir(dataDir, folderLock)) return 1;
    const std::string storePath = (fs::path(dataDir) / "preferences.db").string();
    if (!engine::PrefStore::open(storePath)) {
        std::cerr << "quorin: cannot create the preference store at " << storePath << "\n";
        return 1;
    }
    engine::ContentFiles::setRoot(resolveContentDir(options_.contentDir));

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
    long frame = 0;
    std::optional<int> exitCode;
    while (!engine::Application::quitRequested()) {
        if (options_.frames >= 0 && frame >= options_.frames && !(hooks.onFrameCap && hooks.onFrameCap())) break;
        engine::Runtime::step(options_.frameTime);
        ++frame;
        if (hooks.exitCode && (exitCode = hooks.exitCode())) break;
    }
    engine::Runtime::broadcastQuit();
    engine::PrefStore::save();
    // The failed saves were reported as they happened; quitting now loses what they held.
    const bool unsaved = engine::PrefStore::hasUnsavedChanges();
    if (unsaved) std::cerr << "quorin: quitting with changes that could not be saved to " << storePath << "\n";
    engine::PrefStore::close();
    // Ends routines still waiting and frees every object, so nothing outlives the run.
    engine::Runtime::reset();
    engine::Trace::line("host: stopped after " + std::to_string(frame) + " frames");
    // A driver's failure wins; else a run that could not save says so.
    if (exitCode && *exitCode != 0) return *exitCode;
    return unsaved ? kExitUnsaved : 0;
}

}  // namespace host
