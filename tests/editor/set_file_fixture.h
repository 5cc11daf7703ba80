/*
 * Base for tests that write a set to disk: SetUp loads the extended template into the image afresh
 * for each test, beside a temporary folder and a fake desktop, and expectSetUnchanged compares the
 * image with a second copy of that template.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "charset/image.h"
#include "charset/templates.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"

namespace orb7::test {

inline std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // Values wrap at 256: index 36 gives 255, index 37 gives 6.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

class SetFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(loadTemplate(image, kExtendedTemplate)); }
    void expectSetUnchanged() {
        CharSetImage reference;
        loadTemplate(reference, kExtendedTemplate);
        EXPECT_EQ(image.buffer, reference.buffer);
        EXPECT_EQ(image.size, 2048u);
        EXPECT_EQ(image.name, "Vorlage_ZG2");
        EXPECT_TRUE(image.readOnly);
        EXPECT_TRUE(image.extended);
    }
    TempDir dir;
    CharSetImage image;
    FakeDesktop desktop;
};

}  // namespace orb7::test
