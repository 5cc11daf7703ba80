/*
 * Writes results to files, reads input files whole and works out the names to propose. saveNewFile
 * repeats dialog and overwrite question for a single file, while writeTogether treats several as a
 * unit by keeping what each held before. It reads those old contents through readWholeFile, which
 * the commands that load files can use as well.
 */
#include "extras/file_output.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/safe_file.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

struct FileCloser {
    // unique_ptr calls its deleter for a non-null pointer only, so fclose never gets a null from a
    // failed fopen.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

SavedFile saveNewFile(Desktop& desktop, FileRequest request, std::span<const std::uint8_t> bytes) {
    for (;;) {
        const auto path = desktop.saveFileName(request);
        if (!path) return {WriteResult::Cancelled, {}};
        const WriteResult answer = askOverwrite(desktop, *path);
        if (answer == WriteResult::Declined) {
            request.proposedName = *path;
            continue;
        }
        if (answer == WriteResult::Cancelled) return {answer, {}};
        if (!replaceFile(*path, bytes)) {
            showFailure(desktop, text::kWriteFailed);
            return {WriteResult::Failed, {}};
        }
        return {WriteResult::Written, *path};
    }
}

bool writeTogether(std::span<const FileBytes> files) {
    struct Before {
        std::string path;
        std::optional<Bytes> bytes;  // nothing: the file did not exist
    };
    std::vector<Before> written;
    for (const FileBytes& file : files) {
        Before before{file.path, std::nullopt};
        if (pathExists(file.path)) {
            // A file that cannot be read back could not be restored, so it is not replaced.
            FileRead old = readWholeFile(file.path, kMaxInputFile);
            if (old.status != ReadStatus::Done) break;
            before.bytes = std::move(old.bytes);
        }
        if (!replaceFile(file.path, file.bytes)) break;
        written.push_back(std::move(before));
    }
    // A file enters the list after its replacement succeeded. If the second of two fails, the list
    // holds 1 against 2, and the first alone is put back.
    if (written.size() == files.size()) return true;
    for (const Before& before : written) {
        std::error_code ec;
        if (before.bytes)
            replaceFile(before.path, *before.bytes);
        else
            fs::remove(before.path, ec);
    }
    return false;
}

FileRead readWholeFile(const std::string& path, std::size_t limit) {
    std::error_code ec;
    // A default FileRead has the status CannotOpen, so the bare returns in this function report
    // that. Folders are turned away here, before fopen.
    if (!fs::is_regular_file(path, ec)) return {};
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return {};
    FileRead read{ReadStatus::Done, {}};
    std::uint8_t chunk[16384];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        // Tested before appending, so the result never grows beyond the limit; a file of exactly
        // that size passes.
        if (read.bytes.size() + got > limit) return {ReadStatus::TooLarge, {}};
        read.bytes.insert(read.bytes.end(), chunk, chunk + got);
        // A short read means the end or an error, which ferror tells apart after the loop.
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get())) return {};
    return read;
}

std::string setStem(const std::string& setName) {
    fs::path name = fs::path(setName).filename();
    // "satz.psf.gz" loses ".gz" here and ".psf" below, which leaves "satz".
    if (name.extension() == ".gz") name = name.stem();
    return name.stem().string();
}

std::string proposedName(const CharSetImage& image, std::string_view extension) {
    const std::string name = setStem(image.name) + std::string(extension);
    if (image.readOnly) return name;
    return (fs::path(image.name).parent_path() / name).string();
}

}  // namespace orb7
