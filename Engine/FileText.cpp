#include "Engine/FileText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

FileReadResult readFileText(const std::string& path, std::string& out, std::string& reason) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        reason = std::strerror(errno);
        return FileReadResult::CannotOpen;
    }
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(f);
    const int readErrno = errno;
    std::fclose(f);
    if (failed) {
        reason = std::strerror(readErrno);
        return FileReadResult::CannotRead;
    }
    out = std::move(text);
    return FileReadResult::Ok;
}

}  // namespace engine
