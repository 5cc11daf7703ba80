/*
 * Gives the photo tests a known picture, a known old file and checks on what is left in a folder
 * and on the fake desktop.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/raster.h"
#include "screen/display_mode.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"

namespace orb7::test {

namespace fs = std::filesystem;

// Does not start with BM, so it cannot be mistaken for a written picture.
inline const std::vector<std::uint8_t> kOldFile = {1, 2, 3};

// A picture whose corners tell top from bottom and left from right.
inline Raster overview() {
    // The fourth corner keeps the background colour, and the other three differ from it and from
    // each other.
    Raster r(390, 315, {0, 0, 128});
    r.setPixel(0, 0, {255, 0, 0});
    r.setPixel(389, 0, {0, 255, 0});
    r.setPixel(0, 314, {1, 2, 3});
    return r;
}

// Folders count as well, but their contents do not.
inline std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

inline std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(dir)) found.insert(e.path().filename().string());
    return found;
}

inline bool anySuccessBox(const FakeDesktop& desktop) {
    for (const auto& m : desktop.messages)
        if (m.caption == "Zeichensatz wurde als BMP gespeichert:") return true;
    return false;
}

// Whatever happened, the frame must come back.
inline void expectFrameBack(const DisplayMode& mode, const FakeDesktop& desktop) {
    EXPECT_FALSE(mode.photo);
    // back() on an empty list is undefined, hence ASSERT before the last repaint request is read.
    ASSERT_FALSE(desktop.invalidated.empty());
    EXPECT_EQ(desktop.invalidated.back(), kWholeWindow);
}

}  // namespace orb7::test
