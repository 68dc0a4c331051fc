#include <iostream>

#include "Host/GameScenes.h"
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
    host::HostApp app(parsed.options);
    return app.run([]() -> std::string {
        std::vector<std::string> errors;
        if (!Quorin::GameScenes::loadContent(errors)) {
            for (const auto& e : errors) std::cerr << "quorin: content: " << e << "\n";
            std::cerr << "quorin: the content pack is broken; not starting\n";
            return {};
        }
        return Quorin::GameScenes::registerAll();
    });
}
