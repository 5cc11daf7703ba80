#include "platform/utf8_path.h"

#include <gtest/gtest.h>

#include <string>

namespace orb7 {
namespace {

// Here a name is bytes: one in Latin-1 from an old disk is no UTF-8 and must still reach the
// system unchanged, or such a set could be neither read nor written.
TEST(Utf8Path, KeepsTheBytesOfAnyName) {
    const std::string names[] = {"Zeichensätze/Mein ZG.bin", "S\xE4tze.bin", "\xFF\xFE", ""};
    for (const auto& name : names) {
        EXPECT_EQ(pathFromUtf8(name).native(), name);
        EXPECT_EQ(utf8FromPath(pathFromUtf8(name)), name);
    }
}

}  // namespace
}  // namespace orb7
