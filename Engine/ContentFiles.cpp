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

}  // namespace

void ContentFiles::setRoot(const std::string& dir) { rootDir() = dir; }

const std::string& ContentFiles::root() { return rootDir(); }

bool ContentFiles::read(const std::string& relativePath, std::string& out, std::string& error) {
    if (std::string why = refusal(relativePath, false); !why.empty()) {
        error = why + ": " + shown(relativePath);
        return false;
    }
    fs::path full = resolve(relativePath);
    std::error_code ec;
    if (fs::is_directory(full, ec)) {
        error = "content path is a folder: " + shown(relativePath);
        return false;
    }
    std::string reason;
    switch (readFileText(full.string(), out, reason)) {
        case FileReadResult::CannotOpen: error = "cannot open content file " + shown(relativePath) + ": " + reason; return false;
        case FileReadResult::CannotRead: error = "cannot read content file " + shown(relativePath) + ": " + reason; return false;
        case FileReadResult::Ok: return true;
    }
    return false;
}

bool ContentFiles::exists(const std::string& relativePath) {
    if (!refusal(relativePath, false).empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(resolve(relativePath), ec);
}

std::vector<std::string> ContentFiles::list(const std::string& folder, const std::string& extension) {
    std::vector<std::string> found;
    if (std::string why = refusal(folder, true); !why.empty()) {
        Log::warning(kTopic, "cannot list " + shown(folder) + ": " + why);
        return found;
    }
    std::string suffix = extension.empty() || extension.front() == '.' ? extension : "." + extension;
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::error_code ec;
    fs::directory_iterator it(resolve(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        found.push_back(prefix + name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine
