/*
 * Turns the command line into HostOptions and supplies the usage text and the default data folder.
 * Arguments are read from left to right, each value is checked as it is read, and the first bad
 * one ends parsing with an error text. Options read before the error stay in the result, so a
 * caller has to look at the error first.
 */
#include "Host/HostOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace host {
namespace {

// Succeeds only when the whole text is one number in range: "12x" stops early, an empty text has
// no digits, and a value too large for T is an error. Leading spaces and a plus sign are refused
// too, as is a minus sign for unsigned types. On failure `out` keeps its value.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

ParsedOptions parseHostOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    HostOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. Whatever follows is taken, even a text with dashes: "--data-dir --trace" names a
        // folder "--trace".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad argument still sets the error beside the
            // help flag.
            o.help = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return result;
            // Split at the first colon, so the path may hold more of them: "120:out/a:b.png" means
            // frame 120 and the file "out/a:b.png".
            const std::size_t colon = v.find(':');
            ScreenshotRequest shot;
            if (colon == std::string::npos || !parseNumber(v.substr(0, colon), shot.frame) || shot.frame < 0 ||
                colon + 1 == v.size()) {
                result.error = "--screenshot takes FRAME:PATH (a frame number >= 0 and a file), not '" + v + "'";
                return result;
            }
            shot.path = v.substr(colon + 1);
            // Repeated requests add up, whereas for the other options with a value the last one
            // wins.
            o.screenshots.push_back(std::move(shot));
        } else if (a == "--frames") {
            if (!value(v)) return result;
            if (!parseNumber(v, o.frames) || o.frames < 0) {
                result.error = "--frames takes a whole number >= 0, not '" + v + "'";
                return result;
            }
        } else if (a == "--frame-time") {
            if (!value(v)) return result;
            // Not NaN, not infinite: every time step of the run derives from it.
            if (!parseNumber(v, o.frameTime) || !(o.frameTime > 0.0) || !std::isfinite(o.frameTime)) {
                result.error = "--frame-time takes a finite number of seconds > 0, not '" + v + "'";
                return result;
            }
            // The game is made for 1/120 s frames; far longer ones are no frame of it.
            if (o.frameTime > kMaxFrameTime) {
                result.error = "--frame-time takes at most 1 second per frame (the game steps 1/120 s), not '" + v + "'";
                return result;
            }
        } else if (a == "--seed") {
            if (!value(v)) return result;
            // Parsed into a local, so the optional stays empty unless a valid seed was given; 0 is
            // a seed like any other.
            std::uint64_t s = 0;
            if (!parseNumber(v, s)) {
                result.error = "--seed takes a whole number, not '" + v + "'";
                return result;
            }
            o.seed = s;
        } else if (a == "--battle" || a == "--hero") {
            if (!value(v)) return result;
            // A 32-bit id: 3000000000 is refused as out of range instead of being cut down.
            std::int32_t id = 0;
            if (!parseNumber(v, id) || id <= 0) {
                result.error = a + " takes an id > 0, not '" + v + "'";
                return result;
            }
            (a == "--battle" ? o.battle : o.hero) = id;
        } else if (a == "--data-dir" || a == "--content-dir") {
            if (!value(v)) return result;
            // Empty would silently mean the default folder.
            if (v.empty()) {
                result.error = a + " takes a folder, not an empty text";
                return result;
            }
            (a == "--data-dir" ? o.dataDir : o.contentDir) = v;
        } else {
            result.error = "unknown option '" + a + "'";
            return result;
        }
    }
    // Only the battle autoplay plays a hero of the command line's choice.
    if (o.hero && !o.battle) result.error = "--hero needs --battle";
    // The hero check above waits until the loop is done, so --hero may come before --battle.
    return result;
}

// The default frame time and the exit codes are written out by hand here and have to follow
// HostOptions::frameTime and HostApp::kExitUnsaved when those change.
std::string hostUsage() {
    return "usage: quorin [--frames N] [--frame-time SECONDS] [--seed N] [--data-dir DIR]\n"
           "              [--content-dir DIR] [--trace] [--headless] [--screenshot FRAME:PATH]...\n"
           "              [--battle STAGE_ID [--hero ID]]\n"
           "Opens a window when a display is there and steps the game in real time at a fixed\n"
           "frame time (default 1/120 s); without a display, or with --headless, steps it as fast\n"
           "as it can. --screenshot writes the frame drawn after step FRAME as a PNG file (F12 in\n"
           "the window writes one too).\n"
           "--battle enters that stage's battle directly and plays it to its result (the frame cap,\n"
           "when reached first, quits the battle); the last line gives result, round, kills and\n"
           "completion. Exit 4 when the watchdog stops a stuck battle (3: changes not saved; 5: the\n"
           "frame cap came before the battle began; 2: no such stage or hero).\n";
}

// A variable that is set but empty counts as unset. With neither one usable, the folder is
// relative to the working directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quorin";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quorin";
    return ".quorin-data";
}

}  // namespace host
