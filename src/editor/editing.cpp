/*
 * Computes changed glyph rows and applies them to the character being edited. The transforms take
 * rows and return new ones without touching the state; changeRows runs one of them on the working
 * rows after the waiting click and then invalidates the magnifier. Magnifier clicks are instead
 * recorded in the state and take effect at the next applyPendingAction. The saved rows are read by
 * undo and are not written here.
 */
#include "editor/editing.h"

#include <string>

#include "screen/hit_test.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

using Row = std::uint8_t;

template <typename F>
GlyphRows eachRow(const GlyphRows& rows, F f) {
    GlyphRows out{};
    // Shifts and complements promote a byte to int, so the cast cuts the result back to 8 bits:
    // 0x81 << 1 is 0x102 and is stored as 0x02. All rows are processed, even those a normal set
    // does not use.
    for (std::size_t r = 0; r < out.size(); ++r) out[r] = static_cast<Row>(f(rows[r]));
    return out;
}

// A click waiting for its paint came first, so it is applied before the command acts.
template <typename F>
void changeRows(EditState& state, const CharSetImage& image, Desktop& desktop, F change) {
    applyPendingAction(state);
    state.workingRows = change(state.workingRows);
    desktop.invalidate(magnifierRegion(image.extended));
}

}  // namespace

void magnifierClick(EditState& state, const CharSetImage& image, Desktop& desktop, Point p,
                    PendingAction action) {
    const auto square = hitMagnifier(p);
    if (!square) return;
    applyPendingAction(state);
    state.pendingAction = action;
    state.pendingColumn = square->column;
    state.pendingRow = square->row;
    desktop.invalidate(magnifierRegion(image.extended));
}

// The leftmost dot falls off and the right column becomes dark; nothing wraps round.
GlyphRows shiftedLeft(const GlyphRows& rows) {
    return eachRow(rows, [](Row b) { return b << 1; });
}

GlyphRows shiftedRight(const GlyphRows& rows) {
    return eachRow(rows, [](Row b) { return b >> 1; });
}

// Row by row from the top, so each row is read before it is overwritten. In the normal set
// rows 8 to 13 are not part of the character and stay as they are.
GlyphRows shiftedUp(const GlyphRows& rows, bool extended) {
    GlyphRows out = rows;
    const int last = activeRows(extended) - 1;
    for (int r = 0; r < last; ++r)
        out[static_cast<std::size_t>(r)] = out[static_cast<std::size_t>(r + 1)];
    out[static_cast<std::size_t>(last)] = 0;
    return out;
}

GlyphRows shiftedDown(const GlyphRows& rows, bool extended) {
    GlyphRows out = rows;
    // Runs from the bottom up, the reverse of shiftedUp: going down from the top would copy row 0
    // into every active row.
    for (int r = activeRows(extended) - 1; r > 0; --r)
        out[static_cast<std::size_t>(r)] = out[static_cast<std::size_t>(r - 1)];
    out[0] = 0;
    return out;
}

GlyphRows inverted(const GlyphRows& rows) {
    return eachRow(rows, [](Row b) { return ~b; });
}

GlyphRows allSet() {
    GlyphRows rows;
    rows.fill(0xFF);
    return rows;
}

void shiftLeft(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, shiftedLeft);
}

void shiftRight(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, shiftedRight);
}

void shiftUp(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop,
               [&](const GlyphRows& rows) { return shiftedUp(rows, image.extended); });
}

void shiftDown(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop,
               [&](const GlyphRows& rows) { return shiftedDown(rows, image.extended); });
}

void invert(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, inverted);
}

void setAll(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, [](const GlyphRows&) { return allSet(); });
}

void undo(EditState& state, const CharSetImage& image, Desktop& desktop) {
    // The rows passed in are ignored and the saved copy is taken whole, so one call drops the
    // changes however many there were.
    changeRows(state, image, desktop, [&](const GlyphRows&) { return state.savedRows; });
}

void showEditingHelp(Desktop& desktop) {
    desktop.messageBox({std::string(text::kEditor), std::string(text::kEditingHelp), Buttons::Ok,
                        Answer::Ok, Owner::MainWindow});
}

}  // namespace orb7
