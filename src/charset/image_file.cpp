#include "charset/image_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/messages.h"
#include "app/texts.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A fresh file beside the target, created exclusively so that nothing else is overwritten.
std::FILE* createSibling(const fs::path& target, fs::path& created) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".orb7-tmp" + std::to_string(++counter);
        if (std::FILE* f = std::fopen(candidate.c_str(), "wbx")) {
            created = candidate;
            return f;
        }
        if (!pathExists(candidate)) return nullptr;  // the folder is not writable or missing
    }
    return nullptr;
}

// Writes through a temporary sibling and renames it over the target, so a failed write
// leaves the previous file as it was.
bool replaceFile(const fs::path& requested, const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::path target = requested;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        target = fs::weakly_canonical(requested, ec);
        if (ec) return false;
    }
    const auto oldStatus = fs::status(target, ec);
    const bool hadFile = !ec && fs::exists(oldStatus);
    if (hadFile && !fs::is_regular_file(oldStatus)) return false;

    fs::path temp;
    std::FILE* raw = createSibling(target, temp);
    if (!raw) return false;

    bool ok = std::fwrite(data, 1, size, raw) == size;
    ok = std::fflush(raw) == 0 && ok;
    ok = std::fclose(raw) == 0 && ok;
    if (ok && hadFile) {
        fs::permissions(temp, oldStatus.permissions(), fs::perm_options::replace, ec);
        ok = !ec;
    }
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace

ReadOutcome readImageFile(CharSetImage& image, const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {ReadResult::CannotOpen, 0};
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return {ReadResult::CannotOpen, 0};
    const std::uintmax_t size = fs::file_size(path, ec);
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
    if (askOverwrite && pathExists(path)) {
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
    if (path.empty() || !replaceFile(path, image.buffer.data(), image.size))
        return WriteResult::Failed;
    image.name = path;
    desktop.setStatus(StatusField::Name, path);
    return WriteResult::Written;
}

}  // namespace orb7
