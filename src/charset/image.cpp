/*
 * Resets an image and measures how much of it holds data; the reset leaves the name and the
 * readOnly and extended flags alone.
 */
#include "charset/image.h"

#include <algorithm>

namespace orb7 {

void clearImage(CharSetImage& image) {
    image.buffer.fill(0);
    image.size = 0;
    image.unwritten = false;
}

std::uint32_t usedSize(const CharSetImage& image) {
    const auto second = image.buffer.begin() + kNormalSize;
    const bool used =
        std::any_of(second, second + kNormalSize, [](std::uint8_t b) { return b != 0; });
    return used ? kExtendedSize : kNormalSize;
}

}  // namespace orb7
