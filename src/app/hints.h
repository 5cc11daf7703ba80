#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace orb7 {

// A tooltip: its text, the element it belongs to (it goes when the pointer leaves that),
// and where its top left corner goes, in client pixels.
struct Hint {
    std::string_view text;
    Rect area;
    Point anchor;
    friend bool operator==(const Hint&, const Hint&) = default;
};

// What a click, a drag or a key does where the pointer rests. The tip appears below the
// element, so that it never covers the squares, the preview or what a photo takes.
std::optional<Hint> hintAt(Point p, bool extended);

}  // namespace orb7
