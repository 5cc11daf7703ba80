/*
 * Draws the window's contents from the current set and the edit state, in a fixed order: overview
 * box and glyphs, magnifier, preview, and last the selection frame. Positions come from the layout
 * functions, and the same bounds decide whether a part meets the clip at all. The overview reads
 * the image's buffer, while magnifier and preview read the separate edited rows, so the two
 * sources can show different states of the current code.
 */
#include "screen/paint.h"

#include <cstdint>

#include "screen/layout.h"

namespace orb7 {
namespace {

// One row of a glyph at twice its size, a single block for each run of lit dots.
void drawLitDots(Surface& surface, Point origin, int row, std::uint8_t bits, Rgb colour) {
    for (int column = 0; column < kGlyphColumns;) {
        if (!dotLit(bits, column)) {
            ++column;
            continue;
        }
        // `end` is one past the run. For bits 3Ch the run is columns 2 to 5 and `end` is 6, so the
        // block reaches from origin.x + 4 to origin.x + 12.
        int end = column + 1;
        while (end < kGlyphColumns && dotLit(bits, end)) ++end;
        const Rect first = dotRect(origin, column, row);
        surface.fillRect({first.left, first.top, dotRect(origin, end - 1, row).right, first.bottom},
                         colour);
        column = end;
    }
}

void drawCodes(Surface& surface, const CharSetImage& image, Rgb colour) {
    const int rows = activeRows(image.extended);
    for (int code = 0; code < kCodeCount; ++code) {
        const Point origin = glyphOrigin(code);
        for (int row = 0; row < rows; ++row)
            drawLitDots(surface, origin, row, image.buffer[rowOffset(code, row)], colour);
    }
}

// Each square once in its final colour: the same pixels as empty squares with the lit
// interiors filled afterwards.
void drawMagnifier(Surface& surface, const GlyphRows& rows, bool extended,
                   const DisplayMode& mode) {
    for (int row = 0; row < activeRows(extended); ++row)
        for (int column = 0; column < kGlyphColumns; ++column) {
            // Neighbouring squares overlap by their one-pixel outline (21 wide, 20 apart). Both
            // draw it in the same colour, so the order of the squares does not matter.
            const bool lit = dotLit(rows[static_cast<std::size_t>(row)], column);
            surface.outlineRect(magnifierSquare(column, row), kOutline,
                                lit ? mode.pixelColour() : mode.backgroundColour());
        }
}

void drawPreview(Surface& surface, const GlyphRows& rows, bool extended, const DisplayMode& mode) {
    // Only lit dots are drawn below, so without this fill a dot that was just cleared would stay
    // visible.
    surface.fillRect(previewBounds(extended), mode.backgroundColour());
    for (int row = 0; row < activeRows(extended); ++row)
        drawLitDots(surface, kPreviewOrigin, row, rows[static_cast<std::size_t>(row)],
                    mode.pixelColour());
}

}  // namespace

// Elements outside `clip` are skipped only to save time; the surface clips anyway.
void paint(Surface& surface, const Rect& clip, const Screen& screen) {
    const CharSetImage& image = screen.image;
    const DisplayMode& mode = screen.mode;
    if (image.size == 0) return;

    if (clip.intersects(kOverviewBox)) {
        // This also fills the inside and so wipes old glyphs and the old frame; it has to come
        // before the codes.
        surface.outlineRect(kOverviewBox, kOutline, mode.backgroundColour());
        drawCodes(surface, image, mode.pixelColour());
    }
    if (clip.intersects(magnifierBounds(image.extended)))
        drawMagnifier(surface, screen.rows, image.extended, mode);
    if (clip.intersects(previewBounds(image.extended)))
        drawPreview(surface, screen.rows, image.extended, mode);

    // A photo shows the set without the selection. Otherwise the frame comes last, since filling
    // the overview box would cover it.
    if (mode.photo) return;
    if (clip.intersects(selectionFrameBounds(screen.currentCode, image.extended))) {
        const auto frame = selectionFrame(screen.currentCode, image.extended);
        surface.polyline(frame, mode.pixelColour());
    }
}

}  // namespace orb7
