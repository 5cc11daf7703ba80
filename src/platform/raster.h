#pragma once

#include <filesystem>
#include <vector>

#include "platform/surface.h"

namespace orb7 {

// An in-memory surface of RGB pixels. Tests and benchmarks paint into it; the photo
// capture hands its pixels over in one.
class Raster : public Surface {
  public:
    Raster(int width, int height, Rgb background = {});

    int width() const { return width_; }
    int height() const { return height_; }

    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb colour);

    // Drawing outside the clip rectangle is dropped; the default clip is the whole raster.
    void setClip(const Rect& clip);
    void resetClip();

    void fillRect(const Rect& rect, Rgb colour) override;
    void outlineRect(const Rect& rect, Rgb outline, Rgb interior) override;

    // Binary PPM (P6), for looking at what a failing test painted.
    bool writePpm(const std::filesystem::path& path) const;

  private:
    int width_;
    int height_;
    Rect clip_;
    std::vector<Rgb> pixels_;
};

}  // namespace orb7
