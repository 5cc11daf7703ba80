#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/session.h"
#include "app/startup.h"
#include "charset/templates.h"
#include "screen/layout.h"
#include "support/quiet_desktop.h"

namespace orb7::bench {

// The core's main window as the program opens it, with the normal or the extended template.
struct OpenWindow {
    test::QuietDesktop desktop;
    Session window;

    explicit OpenWindow(bool extended) : window(desktop, options(extended), "/tmp") {
        window.open();
    }

    static StartOptions options(bool extended) {
        StartOptions o;
        o.startTemplate = std::string(extended ? kExtendedTemplate : kStandardTemplate);
        return o;
    }

    // Sets and clears the top-left magnifier pixel in turn, so every repaint has a change.
    void toggleCornerPixel() {
        if (cornerSet_)
            window.rightButton({460, 48});
        else
            window.leftButton({460, 48});
        cornerSet_ = !cornerSet_;
    }

  private:
    bool cornerSet_ = false;
};

// A drag over the whole magnifier, row by row and back, `step` squares a motion event; at
// the end the button is let go and the other one drags over it again, so that every motion
// sets or clears squares.
class DragSweep {
  public:
    DragSweep(Session& window, bool extended, int step) : window_(window) {
        const int rows = activeRows(extended);
        std::vector<Point> all;
        for (int row = 0; row < rows; ++row)
            for (int i = 0; i < kGlyphColumns; ++i) {
                const int column = row % 2 == 0 ? i : kGlyphColumns - 1 - i;
                all.push_back({460 + 20 * column, 48 + 20 * row});
            }
        for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(step))
            path_.push_back(all[i]);
        press();
    }

    // One motion event, or the press that starts the next sweep.
    void next() {
        if (++at_ < path_.size()) {
            window_.mouseMove(path_[at_], {setting_, !setting_});
            return;
        }
        window_.mouseMove(path_.back(), {});
        setting_ = !setting_;
        press();
    }

  private:
    void press() {
        at_ = 0;
        if (setting_)
            window_.leftButton(path_.front());
        else
            window_.rightButton(path_.front());
    }

    Session& window_;
    std::vector<Point> path_;
    std::size_t at_ = 0;
    bool setting_ = true;
};

}  // namespace orb7::bench
