#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The data files packaged with the game, under one root folder. Paths are relative to the root,
// with "/" between parts; since they may come from data, a path that is absolute, holds a ".."
// part, a backslash or a NUL byte is refused rather than resolved. Only regular files that lie
// inside the folder once links are followed are read, up to kMaxFileBytes each: a link leading
// out, a FIFO, a device or a larger file is refused with a message naming it. Before setRoot()
// nothing is found. Main thread only.
class ContentFiles {
public:
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    static void setRoot(const std::string& dir);
    static const std::string& root();

    // The whole file as bytes. False with a message naming the path when refused or unreadable.
    static bool read(const std::string& relativePath, std::string& out, std::string& error);
    static bool exists(const std::string& relativePath);  // a regular file that read() would take
    // The regular files directly in the folder ("" for the root) whose names end in the extension
    // ("json" or ".json"; empty for every file), as root-relative paths sorted by byte order. A
    // refused or missing folder gives none.
    static std::vector<std::string> list(const std::string& folder, const std::string& extension);
};

}  // namespace engine
