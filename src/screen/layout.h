#pragma once

#include <array>
#include <cstdint>

#include "charset/image.h"
#include "platform/geometry.h"
#include "screen/regions.h"

namespace orb7 {

// A pixel row is eight dots wide, bit 7 leftmost.
inline constexpr int kGlyphColumns = 8;
// Overview and preview show each dot as a block of this many pixels square.
inline constexpr int kDotSize = 2;

constexpr bool dotLit(std::uint8_t row, int column) { return (row & (0x80u >> column)) != 0; }

// The block of dot (column, row) of a glyph drawn at twice its size from `origin`.
constexpr Rect dotRect(Point origin, int column, int row) {
    const int x = origin.x + kDotSize * column;
    const int y = origin.y + kDotSize * row;
    return {x, y, x + kDotSize, y + kDotSize};
}

// Everything a glyph of `rows` rows covers when drawn from `origin`.
constexpr Rect glyphBounds(Point origin, int rows) {
    return {origin.x, origin.y, dotRect(origin, kGlyphColumns - 1, 0).right,
            dotRect(origin, 0, rows - 1).bottom};
}

// The inside of an outlined rectangle; outlines are one pixel wide.
constexpr Rect interiorOf(const Rect& r) {
    return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// Overview: 16 cells a row inside the outlined box.
inline constexpr Rect kOverviewBox = kOverviewRegion;
inline constexpr int kCellsPerRow = 16;
inline constexpr Point kFirstCell{60, 50};
inline constexpr int kCellPitchX = 20;
inline constexpr int kCellPitchY = 32;
inline constexpr int kGlyphIndent = 2;  // from the cell origin to the first dot column

constexpr Point cellOrigin(int code) {
    return {kFirstCell.x + kCellPitchX * (code % kCellsPerRow),
            kFirstCell.y + kCellPitchY * (code / kCellsPerRow)};
}

constexpr Point glyphOrigin(int code) {
    const Point cell = cellOrigin(code);
    return {cell.x + kGlyphIndent, cell.y};
}

// Corners of the selection frame around code 0, as pixels on its line.
inline constexpr Point kFrameTopLeft{61, 49};
inline constexpr int kFrameRight = 78;
inline constexpr int kFrameBottomNormal = 66;
inline constexpr int kFrameBottomExtended = 77;

// The closed polyline around `code`, start point repeated at the end.
constexpr std::array<Point, 5> selectionFrame(int code, bool extended) {
    const Point cell = cellOrigin(code);
    const int dx = cell.x - kFirstCell.x;
    const int dy = cell.y - kFirstCell.y;
    const int left = kFrameTopLeft.x + dx;
    const int top = kFrameTopLeft.y + dy;
    const int right = kFrameRight + dx;
    const int bottom = (extended ? kFrameBottomExtended : kFrameBottomNormal) + dy;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
}

// The pixels the frame lights, as a rectangle with right and bottom exclusive.
constexpr Rect selectionFrameBounds(int code, bool extended) {
    const auto corners = selectionFrame(code, extended);
    return {corners[0].x, corners[0].y, corners[2].x + 1, corners[2].y + 1};
}

// Magnifier: one outlined square per dot; neighbouring squares share their outline.
inline constexpr Rect kFirstSquare{449, 39, 470, 60};
inline constexpr int kSquarePitch = kFirstSquare.width() - 1;

constexpr Rect magnifierSquare(int column, int row) {
    const int dx = kSquarePitch * column;
    const int dy = kSquarePitch * row;
    return {kFirstSquare.left + dx, kFirstSquare.top + dy, kFirstSquare.right + dx,
            kFirstSquare.bottom + dy};
}

constexpr Rect magnifierBounds(bool extended) {
    const Rect last = magnifierSquare(kGlyphColumns - 1, activeRows(extended) - 1);
    return {kFirstSquare.left, kFirstSquare.top, last.right, last.bottom};
}

// Hit tests. A click counts inside these areas (right and bottom exclusive); cells and
// squares are counted from the hit origin by rounded division by their pitch, so a point
// belongs to the nearest one. These are numbers of their own, not derived from the drawing.
inline constexpr Rect kOverviewHitArea{kOverviewBox.left, kOverviewBox.top, 383, 301};
inline constexpr Point kOverviewHitOrigin{70, 60};
inline constexpr Rect kMagnifierHitArea{451, kMagnifierRegionNormal.top, 609, 311};
inline constexpr Point kMagnifierHitOrigin{460, 48};

// The photo: the top-left of the client area, the overview box with its labels.
inline constexpr Rect kPhotoArea{0, 0, 390, 315};

// Preview: the working rows at twice their size.
inline constexpr Point kPreviewOrigin{683, 50};

constexpr Rect previewBounds(bool extended) {
    return glyphBounds(kPreviewOrigin, activeRows(extended));
}

constexpr bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// What a magnifier click changes lies inside the region it invalidates, and the frames lie
// inside the overview box.
static_assert(within(interiorOf(magnifierSquare(0, 0)), kMagnifierRegionNormal));
static_assert(within(interiorOf(magnifierSquare(kGlyphColumns - 1, kNormalRows - 1)),
                     kMagnifierRegionNormal));
static_assert(within(interiorOf(magnifierSquare(kGlyphColumns - 1, kMaxRows - 1)),
                     kMagnifierRegionExtended));
static_assert(within(previewBounds(false), kMagnifierRegionNormal));
static_assert(within(previewBounds(true), kMagnifierRegionExtended));
static_assert(within(selectionFrameBounds(0, true), interiorOf(kOverviewBox)));
static_assert(within(selectionFrameBounds(kCodeCount - 1, true), interiorOf(kOverviewBox)));

}  // namespace orb7
