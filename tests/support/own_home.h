#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace orb7::test {

// HOME and the XDG folders of a test program point into a fresh folder that goes at its
// end, so that no test reads the user's settings or leaves anything among them.
class OwnHome {
  public:
    OwnHome() {
#ifndef _WIN32
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const auto folder = dir_.path() / name;
            std::filesystem::create_directory(folder);
            // Qt insists on a runtime folder that only its owner may enter.
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
            ::setenv(name, folder.c_str(), 1);
        }
#endif
    }

    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

}  // namespace orb7::test
