#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// The "Zeichensatz" menu checks the command the set came from: a template or "aus Datei laden".
void checkSetSource(Desktop& desktop, int command);

// "aus Datei laden": replaces the set by an image file the user picks.
void loadFromFile(CharSetImage& image, EditState& edit, Desktop& desktop);

// "in Datei speichern unter...": writes the set to a file of the user's choice, which is
// the set's file from then on.
void saveAs(CharSetImage& image, EditState& edit, Desktop& desktop);

}  // namespace orb7
