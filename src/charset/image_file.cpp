#include "charset/image_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/messages.h"
#include "app/texts.h"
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
    const std::size_t got = std::fread(scratch.data(), 1, scratch.size(), file.get());
    if (std::ferror(file.get()) || got != size) return {ReadResult::CannotOpen, 0};

    clearImage(image);
    std::copy_n(scratch.begin(), got, image.buffer.begin());
    image.size = static_cast<std::uint32_t>(got);
    return {ReadResult::Done, size};
}

WriteResult writeImageFile(CharSetImage& image, Desktop& desktop, const std::string& path,
                           bool askOverwrite) {
    if (askOverwrite && pathExists(pathFromUtf8(path))) {
        const Answer answer =
            desktop.messageBox({std::string(text::kError), std::string(text::kFileExists),
                                Buttons::YesNoCancel, Answer::Yes, Owner::MainWindow});
        if (answer == Answer::No) {
            showFailure(desktop, text::kChooseOtherName);
            return WriteResult::Declined;
        }
        if (answer == Answer::Cancel) {
            showFailure(desktop, text::kWriteCancelled);
            return WriteResult::Cancelled;
        }
    }
    if (path.empty() ||
        !replaceFile(pathFromUtf8(path), std::span(image.buffer.data(), image.size)))
        return WriteResult::Failed;
    image.name = path;
    image.unwritten = false;
    desktop.setStatus(StatusField::Name, path);
    return WriteResult::Written;
}

WriteResult saveUnderNewName(CharSetImage& image, Desktop& desktop, std::string proposal) {
    for (;;) {
        const auto path =
            desktop.saveFileName({std::string(text::kSaveSetTitle), FileFilter::Binary, proposal});
        if (!path) return WriteResult::Cancelled;
        const WriteResult result = writeImageFile(image, desktop, *path, true);
        if (result == WriteResult::Declined) {
            proposal = *path;
            continue;
        }
        if (result == WriteResult::Failed) showFailure(desktop, text::kWriteFailed);
        return result;
    }
}

}  // namespace orb7
