#pragma once

#include <string>

#include "app/session.h"
#include "app/startup.h"
#include "charset/templates.h"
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

}  // namespace orb7::bench
