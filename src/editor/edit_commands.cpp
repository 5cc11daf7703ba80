#include "editor/edit_commands.h"

#include <string>

#include "editor/steps.h"
#include "editor/transforms.h"
#include "screen/hit_test.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

// A click waiting for its paint came first, so it is applied before the command acts; each
// command is a step of its own.
template <typename F>
void changeRows(EditState& state, const CharSetImage& image, Desktop& desktop, F change) {
    beginStep(state, image);
    state.workingRows = change(state.workingRows);
    desktop.invalidate(magnifierRegion(image.extended));
}

}  // namespace

void magnifierClick(EditState& state, const CharSetImage& image, Desktop& desktop, Point p,
                    PendingAction action) {
    const auto square = hitMagnifier(p);
    if (!square) return;
    beginStep(state, image);
    state.pendingAction = action;
    state.pendingColumn = square->column;
    state.pendingRow = square->row;
    // Held down, the button goes on over every square the pointer crosses.
    state.stroke = {action, p};
    desktop.invalidate(magnifierRegion(image.extended));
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
    changeRows(state, image, desktop, [&](const GlyphRows&) { return state.savedRows; });
}

void flipLeftRight(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop,
               [&](const GlyphRows& rows) { return flippedLeftRight(rows, image.extended); });
}

void flipTopBottom(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop,
               [&](const GlyphRows& rows) { return flippedTopBottom(rows, image.extended); });
}

void rotate(EditState& state, const CharSetImage& image, Desktop& desktop) {
    if (image.extended) return;  // 8 x 14 does not turn into itself
    changeRows(state, image, desktop, rotatedClockwise);
}

void showEditingHelp(Desktop& desktop) {
    desktop.messageBox({std::string(text::kEditor), std::string(text::kEditingHelp), Buttons::Ok,
                        Answer::Ok, Owner::MainWindow});
}

}  // namespace orb7
