// Beside the Windows side, no system header.
#include <windows.h>
