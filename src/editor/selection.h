#pragma once

#include <optional>
#include <string_view>

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// Codes that cannot be edited: 00h to 04h, 20h to 24h, 5Fh, 7Fh.
bool isControlCode(int code);

// The code under a point of the overview, or nothing.
std::optional<int> hitOverview(Point p);

enum class SaveFirst {
    GoOn,
    Cancel,
    WriteFailed,  // Yes was answered but the set's file could not be written (reported)
};

// Asks whether to commit a modified character before it would be lost.
SaveFirst askSaveFirst(EditState& state, CharSetImage& image, Desktop& desktop,
                       std::string_view caption);

// Makes `code` the current character, asking first about a modified one.
void selectCode(EditState& state, CharSetImage& image, Desktop& desktop, int code);

}  // namespace orb7
