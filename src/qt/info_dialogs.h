#pragma once

#include <QDialog>
#include <QIcon>

#include "dialogs/link_state.h"
#include "platform/desktop.h"

namespace orb7::qt {

// Both dialogs open without an owner and return at once, so the main window stays usable;
// each deletes itself when closed. The caller keeps desktop and links alive while they are
// open.
QDialog* openHelpDialog();
// The mail link opens through desktop.openUrl; links is the hover flag all author dialogs
// share.
QDialog* openAuthorDialog(Desktop& desktop, LinkState& links);

// The hammer-and-wrench icon in every size up to `largest` pixels. A window needs only the small
// ones: X11 ships every size to the window manager when the window is shown.
QIcon programIcon(int largest = 256);

}  // namespace orb7::qt
