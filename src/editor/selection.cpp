#include "editor/selection.h"

#include "editor/save_first.h"
#include "screen/regions.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {

bool isControlCode(int code) {
    return (code >= 0x00 && code <= 0x04) || (code >= 0x20 && code <= 0x24) || code == 0x5F ||
           code == 0x7F;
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
    state.currentCode = code;
    loadCurrent(state, image, desktop);
    desktop.invalidate(magnifierRegion(image.extended));
    desktop.invalidate(kOverviewRegion);
}

}  // namespace orb7
