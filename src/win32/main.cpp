/*
 * Starts the program: registers the bar controls, reads the switches from the first argument,
 * picks the dialog variant by the desktop font's height and runs the window until it ends.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "app/startup.h"
#include "win32/startup_win32.h"
#include "win32/window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The status bar's class is among these and must exist before the window creates one.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    const auto options = orb7::parseSwitches(orb7::firstArgument(orb7::win32::commandLine()));
    orb7::win32::Window window(instance, options,
                               orb7::chooseDialogVariant(orb7::win32::desktopFontHeight()),
                               orb7::win32::currentDirectory());
    window.run();
    return 0;
}
