#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class FileReadResult { Ok, CannotOpen, CannotRead, NotRegular, TooLarge };

// The most a whole-file read takes: far above any data file of the game, far below what would
// exhaust memory.
constexpr std::size_t kMaxFileTextBytes = 16 * 1024 * 1024;

// Reads a whole regular file as bytes, up to maxBytes. A FIFO, device, socket or folder is refused
// without waiting on it, and a larger file without reading it all. On failure `out` is untouched
// and `reason` says why (the system's text, or the kind of file or its size).
FileReadResult readFileText(const std::string& path, std::string& out, std::string& reason,
                            std::size_t maxBytes = kMaxFileTextBytes);

}  // namespace engine
