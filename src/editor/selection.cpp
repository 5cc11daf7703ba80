#include "editor/selection.h"

#include "editor/save_first.h"
#include "screen/layout.h"
#include "screen/regions.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {

bool isControlCode(int code) {
    return (code >= 0x00 && code <= 0x04) || (code >= 0x20 && code <= 0x24) || code == 0x5F ||
           code == 0x7F;
}

std::optional<int> neighbourCode(int code, int dx, int dy) {
    int column = code % kCellsPerRow;
    int row = code / kCellsPerRow;
    for (;;) {
        column += dx;
        row += dy;
        if (column < 0 || column >= kCellsPerRow || row < 0 || row >= kCodeCount / kCellsPerRow)
            return std::nullopt;
        const int next = row * kCellsPerRow + column;
        if (!isControlCode(next)) return next;
    }
}

void selectCode(EditState& state, CharSetImage& image, Desktop& desktop, int code) {
    if (askSaveFirst(state, image, desktop, text::kQuestion, Leaving::Character) ==
        SaveFirst::Cancel)
        return;
    // After a failed write the character is still committed in memory, so moving on loses
    // nothing.
    state.modified = false;
    if (isControlCode(code)) {
        showErrorBox(desktop, text::kControlCodeId);
        return;
    }
    // The rows left behind, committed or dropped, are where undo starts on a return.
    state.history.of(state.currentCode).checkpoint(state.workingRows, image.extended);
    state.currentCode = code;
    loadCurrent(state, image, desktop);
    desktop.invalidate(magnifierRegion(image.extended));
    desktop.invalidate(kOverviewRegion);
}

}  // namespace orb7
