#include "app/paint_handler.h"

#include <string>

#include "screen/paint.h"

namespace orb7 {

void handlePaint(Surface& surface, const Rect& clip, const CharSetImage& image, EditState& edit,
                 const DisplayMode& mode, Desktop& desktop) {
    if (image.size == 0) return;
    // The overview shows the image, so the click changes only what magnifier and preview show.
    applyPendingAction(edit);
    paint(surface, clip, {image, edit.workingRows, edit.currentCode, mode});
    updateChangeState(edit, image, desktop);
    desktop.setStatus(StatusField::Size, std::to_string(image.size));
}

}  // namespace orb7
