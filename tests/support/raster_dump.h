#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/geometry.h"
#include "platform/raster.h"

namespace orb7 {

// Readable failure messages for pixel checks.
inline void PrintTo(const Rgb& c, std::ostream* os) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    *os << text;
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

}  // namespace orb7

namespace orb7::test {

// The test runner's output folder when it names one, else the temp folder.
inline std::filesystem::path failureDumpPath(std::string_view label) {
    std::string name = "orb7-failed";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + info->test_suite_name() + "." + info->name();
    if (!label.empty()) name += "-" + std::string(label);
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    const char* outputs = std::getenv("TEST_UNDECLARED_OUTPUTS_DIR");
    const std::filesystem::path dir = outputs != nullptr && *outputs != '\0'
                                          ? std::filesystem::path(outputs)
                                          : std::filesystem::temp_directory_path();
    return dir / (name + ".ppm");
}

// Keeps what a failing pixel test painted: at the end of its scope, if the current test
// has failed, writes the raster as a PPM and prints where. Declare it after the raster.
class DumpOnFailure {
  public:
    explicit DumpOnFailure(const Raster& raster, std::string label = {})
        : raster_(raster), label_(std::move(label)) {}
    DumpOnFailure(const DumpOnFailure&) = delete;
    DumpOnFailure& operator=(const DumpOnFailure&) = delete;

    ~DumpOnFailure() {
        if (!::testing::Test::HasFailure()) return;
        const auto path = failureDumpPath(label_);
        if (raster_.writePpm(path))
            std::cerr << "painted raster written to " << path.string() << '\n';
        else
            std::cerr << "could not write the painted raster to " << path.string() << '\n';
    }

  private:
    const Raster& raster_;
    std::string label_;
};

}  // namespace orb7::test
