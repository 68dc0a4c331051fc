#pragma once

#include <string>

namespace engine {

class PixelCanvas;

// Writes a canvas as an RGBA PNG file (written to a temporary name, then renamed, so a reader
// never sees half a picture). False with the reason logged when the file cannot be written.
bool writePng(const PixelCanvas& canvas, const std::string& path);

}  // namespace engine
