#pragma once

#include <string>
#include <string_view>

#include "app/startup.h"
#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"
#include "platform/surface.h"
#include "screen/display_mode.h"

namespace orb7 {

// The one place where user input enters the program: every command, click, paint and
// close request of the main window arrives here and is routed to the code that does it.
class Session {
  public:
    Session(Desktop& desktop, const StartOptions& options, std::string startDirectory);

    // Loads the start-up template, selects 30h and sets up menu checks and buttons.
    void open();

    // A menu choice or button click; other notification codes are ignored.
    void command(int id, int notification = 0);
    void leftButton(Point p);
    void rightButton(Point p);
    void paint(Surface& surface, const Rect& clip);
    void helpRequest();
    // The close box or Alt+F4: true when the window may end.
    bool closeRequest();

    const CharSetImage& image() const { return image_; }
    const EditState& edit() const { return edit_; }
    const DisplayMode& mode() const { return mode_; }
    const std::string& startDirectory() const { return startDirectory_; }

  private:
    void updateDisplayMenu();
    void switchTemplate(std::string_view name);

    Desktop& desktop_;
    std::string startTemplate_;
    std::string startDirectory_;
    CharSetImage image_;
    EditState edit_;
    DisplayMode mode_;
};

}  // namespace orb7
