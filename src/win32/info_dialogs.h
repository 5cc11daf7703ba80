#pragma once

#include <windows.h>

#include <vector>

#include "dialogs/link_state.h"
#include "platform/desktop.h"

namespace orb7::win32 {

// Both dialogs run without an owner, so the main window stays usable, and return when they
// are closed. While open, each stands in `open` (newest last), where the main window finds
// it to end it with itself.
void runHelpDialog(HINSTANCE instance, std::vector<HWND>& open);
// The mail link opens through desktop.openUrl; links is the hover flag all author dialogs
// share.
void runAuthorDialog(HINSTANCE instance, Desktop& desktop, LinkState& links,
                     std::vector<HWND>& open);

}  // namespace orb7::win32
