#pragma once

#include <string>

namespace engine {

enum class FileReadResult { Ok, CannotOpen, CannotRead };

// Reads a whole file as bytes. On failure `out` is untouched and `reason` is the system's text.
FileReadResult readFileText(const std::string& path, std::string& out, std::string& reason);

}  // namespace engine
