/*
 * Finds and reads content files below one root folder. A requested path first goes through
 * refusal, which judges its text alone; each file then goes through locate, which follows links on
 * disk and checks that the result still lies under the root. read reports why it failed, exists
 * gives only false, and list logs a refused folder but silently skips entries that lead outside.
 * setRoot must come first, since an empty root refuses every path.
 */
#include "Engine/ContentFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "Engine/FileText.h"
#include "Engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTopic = "ContentFiles";

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed string.
std::string& rootDir() {
    static std::string dir;
    return dir;
}

// Empty when the path may be used; else why not.
std::string refusal(std::string_view path, bool allowEmpty) {
    if (rootDir().empty()) return "no content folder is set";
    if (path.empty()) return allowEmpty ? "" : "empty content path";
    if (path.find('\0') != std::string_view::npos) return "content path holds a NUL byte";
    if (path.find('\\') != std::string_view::npos) return "content path holds a backslash";
    if (path.front() == '/') return "content path is absolute";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        // Whole parts are compared: "a/../b" is refused at its second part, while "a..b/c" passes.
        if (path.substr(start, end - start) == "..") return "content path leaves the content folder";
        start = end + 1;
    }
    return "";
}

std::string shown(std::string_view path) {
    std::string text;
    for (char c : path) text += (c == '\0') ? std::string("\\0") : std::string(1, c);
    return "'" + text + "'";
}

fs::path resolve(const std::string& relativePath) { return fs::path(rootDir()) / relativePath; }

// Where a path refused by nothing above really leads, its links followed. Empty when it is inside
// the content folder; else why not. A link may point elsewhere within the folder, never out of it.
std::string locate(const std::string& relativePath, fs::path& real) {
    std::error_code ec;
    const fs::path root = fs::canonical(rootDir(), ec);
    if (ec) return "cannot open the content folder '" + rootDir() + "': " + ec.message();
    // canonical needs the path to exist, so a missing file is reported here, before any attempt to
    // open it.
    real = fs::canonical(resolve(relativePath), ec);
    if (ec) return "cannot open content file " + shown(relativePath) + ": " + ec.message();
    const fs::path inside = real.lexically_relative(root);
    // With root /data, /data/a.json becomes "a.json" and passes, while /data2/a.json becomes
    // "../data2/a.json" and is refused; a plain prefix test on the text would let the second
    // through.
    if (inside.empty() || *inside.begin() == "..")
        return "content file " + shown(relativePath) + " leads out of the content folder";
    return "";
}

}  // namespace

void ContentFiles::setRoot(const std::string& dir) { rootDir() = dir; }

const std::string& ContentFiles::root() { return rootDir(); }

bool ContentFiles::read(const std::string& relativePath, std::string& out, std::string& error) {
    if (std::string why = refusal(relativePath, false); !why.empty()) {
        error = why + ": " + shown(relativePath);
        return false;
    }
    fs::path real;
    if (std::string why = locate(relativePath, real); !why.empty()) {
        error = why;
        return false;
    }
    std::error_code ec;
    // A folder, even the root itself through ".", gets past both checks above, so it is turned
    // away here with its own message.
    if (fs::is_directory(real, ec)) {
        error = "content path is a folder: " + shown(relativePath);
        return false;
    }
    std::string reason;
    const std::string file = "content file " + shown(relativePath);
    switch (readFileText(real.string(), out, reason, kMaxFileBytes)) {
        case FileReadResult::CannotOpen: error = "cannot open " + file + ": " + reason; return false;
        case FileReadResult::CannotRead: error = "cannot read " + file + ": " + reason; return false;
        case FileReadResult::NotRegular: error = file + " is not a regular file: " + reason; return false;
        case FileReadResult::TooLarge: error = file + " is " + reason; return false;
        case FileReadResult::Ok: return true;
    }
    return false;
}

bool ContentFiles::exists(const std::string& relativePath) {
    fs::path real;
    if (!refusal(relativePath, false).empty() || !locate(relativePath, real).empty()) return false;
    std::error_code ec;
    // The size limit matches the one read passes on. If file_size fails it returns the largest
    // value, which is over the limit as well as setting ec.
    return fs::is_regular_file(real, ec) && fs::file_size(real, ec) <= kMaxFileBytes && !ec;
}

std::vector<std::string> ContentFiles::list(const std::string& folder, const std::string& extension) {
    std::vector<std::string> found;
    if (std::string why = refusal(folder, true); !why.empty()) {
        Log::warning(kTopic, "cannot list " + shown(folder) + ": " + why);
        return found;
    }
    std::string suffix = extension.empty() || extension.front() == '.' ? extension : "." + extension;
    // The root keeps an empty prefix: "/a.json" would be refused as absolute if a caller passed
    // the result to read.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::error_code ec;
    fs::directory_iterator it(resolve(folder), ec);
    // A folder that cannot be opened, or a step that fails, ends the loop without throwing; names
    // found before a failed step are still returned.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        // The length is compared first because the subtraction is unsigned: a name shorter than
        // the suffix would wrap to a huge position and make compare throw.
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        fs::path real;
        if (!locate(prefix + name, real).empty()) continue;  // a link out of the folder
        found.push_back(prefix + name);
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine
