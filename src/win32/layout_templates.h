#pragma once

#include "app/dialog_controls.h"
#include "win32/dialog_template.h"

namespace orb7::win32 {

// Resource numbers of the program file (resources/orb7zg.rc).
inline constexpr int kIconResource = 100;
inline constexpr int kPortraitResource = 111;

// The dialog templates, built from the core's tables with the window styles each dialog has.
DialogTemplate mainWindowTemplate(DialogVariant variant);
DialogTemplate helpTemplate();
DialogTemplate authorTemplate();

}  // namespace orb7::win32
