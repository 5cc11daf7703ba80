/*
 * Loads a set from a file and writes one back. Reading passes through a scratch buffer and touches
 * the image only after the last check; writing hands the first `size` bytes to replaceFile.
 */
#include "charset/image_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/safe_file.h"
#include "platform/utf8_path.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

ReadOutcome readImageFile(CharSetImage& image, const std::string& path) {
    const fs::path name = pathFromUtf8(path);
    std::error_code ec;
    if (!fs::is_regular_file(name, ec)) return {ReadResult::CannotOpen, 0};
    FilePtr file(openForReading(name));
    if (!file) return {ReadResult::CannotOpen, 0};
    const std::uintmax_t size = fs::file_size(name, ec);
    if (ec) return {ReadResult::CannotOpen, 0};
    if (size != kNormalSize && size != kExtendedSize) return {ReadResult::WrongSize, size};

    // Read one byte more than accepted to notice a file that grew after its size was taken.
    std::array<std::uint8_t, kExtendedSize + 1> scratch{};
    // Asking for 2049 bytes makes `got` differ from `size` both ways: a 1024-byte file that grew
    // gives more, one that shrank gives less.
    const std::size_t got = std::fread(scratch.data(), 1, scratch.size(), file.get());
    if (std::ferror(file.get()) || got != size) return {ReadResult::CannotOpen, 0};

    // Clearing first zeroes the second kilobyte, so a 1K file loaded over a 2K set leaves nothing
    // behind for usedSize to find.
    clearImage(image);
    std::copy_n(scratch.begin(), got, image.buffer.begin());
    image.size = static_cast<std::uint32_t>(got);
    return {ReadResult::Done, size};
}

bool writeImageBytes(const CharSetImage& image, const std::string& path) {
    return !path.empty() &&
           replaceFile(pathFromUtf8(path), std::span(image.buffer.data(), image.size));
}

}  // namespace orb7
