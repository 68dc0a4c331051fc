#include <iostream>

#include "Host/BattleAutoplay.h"
#include "Host/GameScenes.h"
#include "Meta/BattleScene.h"
#include "Host/HostApp.h"
#include "Host/HostOptions.h"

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
    host::HostApp app(options);
    host::HostApp::Hooks hooks;
    if (options.battle) {
        hooks.onFrameCap = [] { return host::BattleAutoplay::instance() && host::BattleAutoplay::instance()->onFrameCap(); };
        hooks.exitCode = []() -> std::optional<int> {
            return host::BattleAutoplay::instance() ? host::BattleAutoplay::instance()->exitCode() : std::nullopt;
        };
    }
    const int code = app.run(
        [&options]() -> std::string {
            std::vector<std::string> errors;
            if (!Quorin::GameScenes::loadContent(errors)) {
                for (const auto& e : errors) std::cerr << "quorin: content: " << e << "\n";
                std::cerr << "quorin: the content pack is broken; not starting\n";
                return {};
            }
            std::string first = Quorin::GameScenes::registerAll();
            Quorin::BattleScene::registerScene();
            if (options.battle)
                first = host::BattleAutoplay::registerBootScene({*options.battle, options.hero, options.seed});
            return first;
        },
        hooks);
    if (!host::BattleAutoplay::summary().empty()) std::cout << host::BattleAutoplay::summary() << std::endl;
    return code;
}
