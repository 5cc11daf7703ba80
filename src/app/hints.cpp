/*
 * Finds the tip for a pointer position by testing the magnifier first and the overview second, and
 * gives none elsewhere.
 */
#include "app/hints.h"

#include "screen/layout.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

constexpr int kHintGap = 4;  // between the element's region and the tip

}  // namespace

std::optional<Hint> hintAt(Point p, bool extended) {
    // The magnifier's bounds depend on the kind of set, so `extended` must describe the loaded
    // one.
    if (const Rect squares = magnifierBounds(extended); squares.contains(p))
        return Hint{text::kMagnifierHint,
                    squares,
                    {squares.left, magnifierRegion(extended).bottom + kHintGap}};
    if (kOverviewBox.contains(p))
        return Hint{
            text::kOverviewHint, kOverviewBox, {kOverviewBox.left, kPhotoArea.bottom + kHintGap}};
    return std::nullopt;
}

}  // namespace orb7
