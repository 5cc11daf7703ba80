#pragma once

#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "texts/texts.h"

namespace orb7 {

// The error box: a string-table text, caption "Fehler", OK, no owner window.
inline void showErrorBox(Desktop& desktop, int textId) {
    desktop.messageBox({std::string(text::kError), std::string(text::stringTable(textId)),
                        Buttons::Ok, Answer::Ok, Owner::None});
}

// A plain "Fehler" box with OK, owned by the main window.
inline void showFailure(Desktop& desktop, std::string_view message) {
    desktop.messageBox({std::string(text::kError), std::string(message), Buttons::Ok, Answer::Ok,
                        Owner::MainWindow});
}

}  // namespace orb7
