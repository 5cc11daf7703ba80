#pragma once

#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "charset/templates.h"
#include "support/quiet_desktop.h"

namespace orb7::bench {

// The core's main window as the program opens it, with the normal or the extended template.
struct OpenWindow {
    test::QuietDesktop desktop;
    MainWindow window;

    explicit OpenWindow(bool extended) : window(desktop, options(extended), "/tmp") {
        window.open();
    }

    static StartOptions options(bool extended) {
        StartOptions o;
        o.startTemplate = std::string(extended ? kExtendedTemplate : kStandardTemplate);
        return o;
    }
};

}  // namespace orb7::bench
