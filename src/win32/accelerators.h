#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb7::win32 {

// A key combination in portable form ("Ctrl+Shift+Z", "Ctrl+Left") as an accelerator for
// command `id`; nothing for a key this table does not know.
std::optional<ACCEL> acceleratorFor(std::string_view keys, int id);

// The menu's shortcuts and the window's own keys, for TranslateAcceleratorW.
std::vector<ACCEL> programAccelerators();

// A shortcut as a German menu shows it after the item's text ("Strg+Umschalt+Z").
std::wstring shownKeys(std::string_view keys);

}  // namespace orb7::win32
