#include "screen/paint.h"

#include "editor/edit_state.h"
#include "support/fake_desktop.h"
