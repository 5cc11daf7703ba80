// The formats' Windows side may speak to the system.
#include <wincodec.h>
#include <windows.h>
