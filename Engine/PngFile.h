#pragma once

#include <string>

namespace engine {

class PixelCanvas;

// Writes a canvas as an RGBA PNG file (written to a new temporary file beside it, then renamed, so
// a reader never sees half a picture). Only a regular file or nothing at `path` is replaced; a
// link, folder or device there is refused. False with the reason logged when the file cannot be
// written; the reason also goes to `reason` when given.
bool writePng(const PixelCanvas& canvas, const std::string& path, std::string* reason = nullptr);

}  // namespace engine
