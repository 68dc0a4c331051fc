/*
 * Starts the host program: reads the options, opens a window if one is wanted, wires the services
 * and hooks, and lets HostApp run the game. Content is loaded and scenes are registered inside the
 * callback given to run, which answers with the name of the first scene. The exit code is 2 for
 * bad options, otherwise the run's own, unless writing the output failed.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "Engine/Sdl/SdlTextRasterizer.h"
#include "Framework/Utility/Device.h"
#include "Host/BattleAutoplay.h"
#include "Host/GameScenes.h"
#include "Host/HostApp.h"
#include "Host/HostOptions.h"
#include "Host/Window/SdlWindow.h"
#include "Meta/BattleScene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = host::parseHostOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "quorin: " << parsed.error << "\n" << host::hostUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << host::hostUsage();
        return 0;
    }
    const host::HostOptions& options = parsed.options;
    // The battle autoplay always runs headless, as fast as it can.
    std::unique_ptr<host::SdlWindow> window;
    // A null window is a normal outcome, both when none was asked for and when open found no
    // display.
    if (!options.headless && !options.battle) window = host::SdlWindow::open("Quorin", 540, 960);
    const auto text = engine::SdlTextRasterizer::openDefault();

    host::HostServices services;
    // Raw pointers: window and text are declared before app, so they are destroyed after it.
    services.display = window.get();
    services.text = text.get();
    services.designSize = {Quorin::Device::DESIGN_WIDTH, Quorin::Device::DESIGN_HEIGHT};
    // A resized window is a new screen: the sizes the layout reads follow it, as after a turn.
    services.onScreenResized = [] {
        // Setting the orientation it already has makes Device work out its sizes again; this is
        // skipped while the width is still zero.
        if (Quorin::Device::screenWidth() > 0) Quorin::Device::setScreenOrientation(Quorin::Device::screenOrientation());
    };
    host::HostApp::Hooks hooks;
    if (options.battle) {
        // Both hooks ask for the instance on each call and cope with there being none: the cap
        // hook then says false and the exit code stays empty.
        hooks.onFrameCap = [] { return host::BattleAutoplay::instance() && host::BattleAutoplay::instance()->onFrameCap(); };
        hooks.exitCode = []() -> std::optional<int> {
            return host::BattleAutoplay::instance() ? host::BattleAutoplay::instance()->exitCode() : std::nullopt;
        };
    }
    host::HostApp app(options);
    const int code = app.run(
        [&options]() -> std::string {
            std::vector<std::string> errors;
            if (!Quorin::GameScenes::loadContent(errors)) {
                for (const auto& e : errors) std::cerr << "quorin: content: " << e << "\n";
                std::cerr << "quorin: the content pack is broken; not starting\n";
                // An empty name stands for a failed start, after each content error has been
                // printed.
                return {};
            }
            std::string first = Quorin::GameScenes::registerAll();
            Quorin::BattleScene::registerScene();
            // The battle's boot scene replaces the first scene, but only after the ordinary scenes
            // are registered.
            if (options.battle)
                first = host::BattleAutoplay::registerBootScene({*options.battle, options.hero, options.seed});
            return first;
        },
        services, hooks);
    if (!host::BattleAutoplay::summary().empty()) std::cout << host::BattleAutoplay::summary() << "\n";
    // The trace and the summary are the run's output: a full disk or a closed pipe is a failure.
    std::cout.flush();
    // Buffered output can fail as late as the flush, so the stream, the flush and the error flag
    // are all checked. A failing run keeps its own code, while a run that ended with 0 returns 1.
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::cerr << "quorin: cannot write the standard output: " << std::strerror(errno ? errno : EIO) << "\n";
        return code != 0 ? code : 1;
    }
    return code;
}
