#include "app/paint_handler.h"

#include <string>

#include "editor/steps.h"
#include "screen/paint.h"

namespace orb7 {

void handlePaint(Surface& surface, const Rect& clip, const CharSetImage& image, EditState& edit,
                 const DisplayMode& mode, Desktop& desktop) {
    if (image.size == 0) return;
    // The overview shows the image, so the click changes only what magnifier and preview show.
    applyPendingAction(edit);
    paint(surface, clip, {image, edit.workingRows, edit.currentCode, mode});
    updateChangeState(edit, image, desktop);
    updateEditMenu(edit, image, desktop);
    desktop.setStatus(StatusField::Size, std::to_string(image.size));
    // The test text shows the rows just painted, a click carried out in this paint included.
    desktop.refreshSampleText();
}

}  // namespace orb7
