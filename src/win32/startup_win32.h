#pragma once

#include <string>

namespace orb7::win32 {

// The height of the font in the desktop window's device context, in pixels.
int desktopFontHeight();
// The raw command line, as UTF-8.
std::string commandLine();
// The working directory at start, as UTF-8.
std::string currentDirectory();

}  // namespace orb7::win32
