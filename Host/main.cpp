#include <iostream>

#include "Framework/Utility/GameScenes.h"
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
    return app.run(Quorin::GameScenes::registerAll);
}
