// The image reader on arbitrary files, and the writer on whatever it accepted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "charset/image.h"
#include "charset/image_file.h"
#include "editor/set_file.h"
#include "fuzz_dir.h"
#include "support/quiet_desktop.h"

namespace {

[[noreturn]] void fail(const char* what, std::size_t size) {
    std::fprintf(stderr, "%s (file of %zu bytes)\n", what, size);
    std::abort();
}

// A set that differs from anything the reader could leave behind by accident.
orb7::CharSetImage previousSet() {
    orb7::CharSetImage image;
    // Bytes 0, 1 and 2 become 0xA5, 0xA2 and 0xAB; the pattern repeats every 256 bytes, so old
    // contents stand out from the zeros expected behind a short file.
    for (std::size_t i = 0; i < image.buffer.size(); ++i)
        image.buffer[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 7));
    image.size = orb7::kExtendedSize;
    image.extended = true;
    image.readOnly = true;
    image.name = "Vorlage_ZG2";
    return image;
}

// Compares the five fields that previousSet fills in.
bool sameSet(const orb7::CharSetImage& a, const orb7::CharSetImage& b) {
    return a.buffer == b.buffer && a.size == b.size && a.extended == b.extended &&
           a.readOnly == b.readOnly && a.name == b.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = orb7::fuzz::scratchDir();
    const auto input = dir / "input.bin";
    orb7::fuzz::writeFile(input, data, size);

    // This copy stays untouched as the reference, while the reader works on image.
    const orb7::CharSetImage before = previousSet();
    orb7::CharSetImage image = before;
    const orb7::ReadOutcome outcome = orb7::readImageFile(image, input.string());
    // Only the two exact lengths are valid; a file one byte longer or shorter must be refused.
    const bool valid = size == orb7::kNormalSize || size == orb7::kExtendedSize;

    if (!valid) {
        if (outcome.result != orb7::ReadResult::WrongSize) fail("odd size not refused", size);
        if (outcome.sizeFound != size) fail("wrong size reported", size);
        // A refusal must leave the loaded set whole, so the reader may not store anything in it
        // before it knows that the size is right.
        if (!sameSet(image, before)) fail("refused file changed the set", size);
        return 0;
    }
    if (outcome.result != orb7::ReadResult::Done) fail("valid file refused", size);
    if (image.size != size) fail("size not taken from the file", size);
    if (!std::equal(data, data + size, image.buffer.begin())) fail("bytes differ", size);
    // The set held the extended size before, so a normal file must clear the rest of the buffer.
    // Otherwise usedSize below would count bytes of the old set.
    if (std::any_of(image.buffer.begin() + static_cast<std::ptrdiff_t>(size), image.buffer.end(),
                    [](std::uint8_t b) { return b != 0; }))
        fail("old bytes left behind the file's", size);
    // Name and flags are left to the caller, even extended when a normal file replaces an extended
    // set.
    if (image.name != before.name || image.readOnly != before.readOnly ||
        image.extended != before.extended)
        fail("reader touched name or flags", size);

    // The used size depends on content, not on image.size: an extended file whose second part is
    // all zero counts as normal.
    const bool secondKilobyte =
        std::any_of(image.buffer.begin() + orb7::kNormalSize,
                    image.buffer.begin() + orb7::kExtendedSize, [](std::uint8_t b) { return b; });
    if (orb7::usedSize(image) != (secondKilobyte ? orb7::kExtendedSize : orb7::kNormalSize))
        fail("usedSize wrong", size);

    // Written back, the file holds the same bytes.
    orb7::test::QuietDesktop desktop;
    const auto output = dir / "output.bin";
    // The set is still marked read-only here, and writing it to a file must succeed all the same.
    if (orb7::writeImageFile(image, desktop, output.string(), false) != orb7::WriteResult::Written)
        fail("write failed", size);
    std::ifstream in(output, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>()};
    // The length must be that of the file read, also where usedSize gave the smaller one.
    if (written.size() != size || !std::equal(written.begin(), written.end(), data))
        fail("written file differs from the one read", size);
    if (image.name != output.string()) fail("writer did not rename the set", size);
    return 0;
}
