#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A picture of the frame drawn after frame step `frame`, written as a PNG file.
struct ScreenshotRequest {
    long frame = 0;
    std::string path;
};

// The longest frame time the command line takes, in seconds.
constexpr double kMaxFrameTime = 1.0;

// The command line of the quorin executable.
struct HostOptions {
    long frames = -1;                // -1: run until the game quits
    double frameTime = 1.0 / 120.0;  // seconds per frame step
    std::optional<std::uint64_t> seed;
    std::string dataDir;             // empty: the user's data folder
    std::string contentDir;          // empty: the project's content folder
    bool trace = false;
    // Headless autoplay of one stage's battle, entered directly; --hero plays that hero instead
    // of the picked one.
    std::optional<std::int32_t> battle;
    std::optional<std::int32_t> hero;
    bool headless = false;           // no window even when a display is there
    std::vector<ScreenshotRequest> screenshots;
    bool help = false;
};

struct ParsedOptions {
    HostOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions parseHostOptions(const std::vector<std::string>& args);
std::string hostUsage();

// $XDG_DATA_HOME/quorin, else ~/.local/share/quorin.
std::string defaultDataDir();

}  // namespace host
