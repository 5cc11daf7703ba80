#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/geometry.h"
#include "platform/raster.h"

namespace orb7 {

// The file's size for a 24-bit picture, or nothing when there are no pixels or it would
// not fit the 32-bit size field.
std::optional<std::uint32_t> bmpFileSize(int width, int height);

// The whole file: headers, then the rows bottom first, B, G, R per pixel. Empty when the
// raster cannot be a BMP (see bmpFileSize).
std::vector<std::uint8_t> encodeBmp(const Raster& raster);

// Captures that rectangle of the client area and writes it to `path` (UTF-8). False when the
// capture or any part of the write fails; an existing file then stays as it was.
bool writeBmp(Desktop& desktop, const std::string& path, const Rect& area);

}  // namespace orb7
