/*
 * Moves one character between the working rows and the clipboard as text, in the form that the
 * set's extended flag selects.
 */
#include "editor/clipboard.h"

#include "editor/glyph_text.h"
#include "editor/steps.h"
#include "screen/regions.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {

void copyCharacter(EditState& state, const CharSetImage& image, Desktop& desktop) {
    applyPendingAction(state);  // the click came before the copy
    desktop.setClipboardText(glyphText(state.workingRows, image.extended));
}

void pasteCharacter(EditState& state, const CharSetImage& image, Desktop& desktop) {
    const ParsedGlyph parsed = parseGlyphText(desktop.clipboardText(), image.extended);
    if (parsed.result != GlyphTextResult::Read) {
        showFailure(desktop, text::pasteRefused(image.extended));
        return;
    }
    // Comes after the refusal, so bad text opens no step, and before the rows change, so the step
    // starts from the old ones.
    beginStep(state, image);
    for (int r = 0; r < activeRows(image.extended); ++r)
        state.workingRows[static_cast<std::size_t>(r)] = parsed.rows[static_cast<std::size_t>(r)];
    desktop.invalidate(magnifierRegion(image.extended));
}

}  // namespace orb7
