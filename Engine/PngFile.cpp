#include "Engine/PngFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Engine/Log.h"
#include "Engine/PixelCanvas.h"

namespace engine {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, &out[start], static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

// Logs why a picture cannot be written and hands the reason to the caller, who may report it with
// the log off.
void refuse(std::string* reason, const std::string& message) {
    Log::error("png", message);
    if (reason) *reason = message;
}

// Writes a new temporary file beside `path` (made exclusively, so never through a link planted
// there), then renames it over `path`, which may be a regular file or nothing: a link, a folder
// or a device there is refused rather than replaced or written through.
bool writeFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* reason) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            refuse(reason, "cannot write " + path + ": it is there and not a regular file");
            return false;
        }
    } else if (errno != ENOENT) {
        refuse(reason, "cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        refuse(reason, "cannot write " + path + ": no temporary file beside it (" + std::strerror(errno) + ")");
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    const int writeErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        refuse(reason, "cannot write " + path + ": " + std::strerror(ok ? errno : writeErrno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool writePng(const PixelCanvas& canvas, const std::string& path, std::string* reason) {
    const int w = canvas.width(), h = canvas.height();
    if (w <= 0 || h <= 0) {
        refuse(reason, "nothing to write to " + path + ": the picture is empty");
        return false;
    }
    // Each row starts with its filter byte (0: none).
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) * 4 + 1));
    const auto& px = canvas.pixels();
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        const auto row = px.begin() + static_cast<std::ptrdiff_t>(y) * w * 4;
        raw.insert(raw.end(), row, row + w * 4);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        refuse(reason, "cannot compress the picture for " + path);
        return false;
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});

    return writeFileReplacing(path, file, reason);
}

}  // namespace engine
