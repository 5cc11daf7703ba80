/*
 * Paints rectangles into an array of pixels stored row by row from the top. Outlines are broken
 * into fills, and each fill is cut to the clip rectangle, which is kept inside the raster so that
 * fills need no bounds check of their own. Single-pixel access checks the raster's bounds but
 * ignores the clip.
 */
#include "platform/raster.h"

#include <algorithm>
#include <fstream>

namespace orb7 {

Raster::Raster(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      clip_{0, 0, width, height},
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

Rgb Raster::pixel(int x, int y) const {
    // Coordinates outside the raster read as black, the default Rgb.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Raster::setPixel(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = colour;
}

// A clip wholly outside the raster ends up empty, and fills then draw nothing until it is changed.
void Raster::setClip(const Rect& clip) { clip_ = clip.intersected({0, 0, width_, height_}); }

void Raster::resetClip() { clip_ = {0, 0, width_, height_}; }

void Raster::fillRect(const Rect& rect, Rgb colour) {
    const Rect r = rect.intersected(clip_);
    if (r.empty()) return;
    const auto w = static_cast<std::size_t>(width_);
    for (int y = r.top; y < r.bottom; ++y) {
        const auto row =
            pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w);
        std::fill(row + r.left, row + r.right, colour);
    }
}

void Raster::outlineRect(const Rect& rect, Rgb outline, Rgb interior) {
    if (rect.empty()) return;
    fillRect({rect.left, rect.top, rect.right, rect.top + 1}, outline);
    fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, outline);
    fillRect({rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, outline);
    fillRect({rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, outline);
    // A rectangle one or two pixels wide or high has no inside: this one is then empty or inverted
    // and fillRect drops it. 3 x 3 leaves one pixel.
    fillRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, interior);
}

bool Raster::writePpm(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << "P6\n" << width_ << ' ' << height_ << "\n255\n";
    for (const Rgb& p : pixels_) {
        const char bytes[3] = {static_cast<char>(p.r), static_cast<char>(p.g),
                               static_cast<char>(p.b)};
        out.write(bytes, 3);
    }
    // Flushing first brings errors from buffered writes into the stream state returned below.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace orb7
