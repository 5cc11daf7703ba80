#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// "Kopieren": the current character's rows onto the system clipboard as text.
void copyCharacter(EditState& state, const CharSetImage& image, Desktop& desktop);

// "Einfügen": the clipboard's text into the current character, as one step. Text that is
// not a character of this kind of set is refused with a box and changes nothing.
void pasteCharacter(EditState& state, const CharSetImage& image, Desktop& desktop);

}  // namespace orb7
