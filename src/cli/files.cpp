/*
 * Moves bytes between the files named on the command line and memory, with "-" standing for the
 * standard streams. readSet gets its bytes from readInput, decodes them as the name's extension
 * asks and checks the size; encodeSet makes the same choice in the other direction. Failures are
 * reported here, so a caller only has to pass on an exit status. writeOutput replaces a single
 * file, and writeOutputs adds a rollback across several.
 */
#include "cli/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/report.h"
#include "formats/format_error.h"
#include "formats/gzip.h"
#include "formats/intel_hex.h"
#include "formats/set_summary.h"
#include "formats/srecord.h"
#include "platform/safe_file.h"

namespace fs = std::filesystem;

namespace orb7::cli {
namespace {

std::string openFailure(int error) {
    switch (error) {
        case ENOENT:
            return "Datei existiert nicht";
        case EACCES:
        case EPERM:
            return "keine Leseberechtigung";
        default:
            return std::string("Kann Datei nicht öffnen! (") + std::strerror(error) + ")";
    }
}

// Reports the reason and hands it to a caller that wants it.
void refuse(const std::string& path, const std::string& why, std::string* reason) {
    reportFile(path, why);
    if (reason) *reason = why;
}

// Reads chunks until one comes back short, which means either end of file or an error; ferror
// tells the two apart after the loop. The size is checked after each chunk, so endless standard
// input is refused once it is at most one chunk over the limit. The caller keeps ownership of
// `file`.
std::optional<Bytes> readStream(std::FILE* file, const std::string& path, std::string* reason) {
    Bytes bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (bytes.size() > kMaxUnpacked) {
            refuse(
                path,
                describe(failure(Problem::InputTooLarge, static_cast<std::int64_t>(kMaxUnpacked))),
                reason);
            return std::nullopt;
        }
        if (n < sizeof chunk) break;
    }
    if (std::ferror(file)) {
        refuse(path, std::string("Lesefehler (") + std::strerror(errno) + ")", reason);
        return std::nullopt;
    }
    return bytes;
}

// Why the safe replacement gave up, as far as can be told afterwards.
std::string writeFailure(const std::string& path) {
    // The checks go from the outside in: folder missing, folder not a folder, target itself a
    // folder. A bare name such as "a.bin" has an empty parent path, so the current folder is
    // looked at instead.
    std::error_code ec;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::exists(folder, ec)) return "Ordner " + folder.string() + " existiert nicht";
    if (!fs::is_directory(folder, ec)) return folder.string() + " ist kein Ordner";
    if (fs::is_directory(target, ec)) return "ist ein Ordner";
    return "Schreiben nicht erfolgreich";
}

// Lower case makes "SATZ.HEX" and "satz.hex" choose the same encoding.
std::string lowerExtension(std::string_view path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::optional<Bytes> readInput(const std::string& path, std::string* reason) {
    if (path == kStdio) return readStream(stdin, path, reason);
    std::error_code ec;
    // Checked before opening because on Linux fopen can open a folder for reading and only the
    // read would fail, with a less helpful message.
    if (fs::is_directory(path, ec)) {
        refuse(path, "ist ein Ordner", reason);
        return std::nullopt;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        refuse(path, openFailure(errno), reason);
        return std::nullopt;
    }
    auto bytes = readStream(file, path, reason);
    std::fclose(file);
    return bytes;
}

bool writeOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path == kStdio) {
        // Output is buffered, so a full disk or closed pipe may show up only in the flush; success
        // needs both calls to succeed.
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
                        std::fflush(stdout) == 0;
        if (!ok) reportFile(path, "Schreiben nicht erfolgreich", true);
        return ok;
    }
    if (replaceFile(path, bytes)) return true;
    reportFile(path, writeFailure(path), true);
    return false;
}

bool writeOutputs(std::span<const std::pair<std::string, Bytes>> outputs) {
    struct Previous {
        bool existed = false;
        std::optional<Bytes> bytes;
    };
    // Old contents are collected for all outputs before the first one is written, since afterwards
    // they could not be read any more. Standard output counts as not existing, as nothing can be
    // restored there.
    std::vector<Previous> previous;
    for (const auto& [path, bytes] : outputs) {
        Previous p;
        std::error_code ec;
        p.existed = path != kStdio && pathExists(path);
        if (p.existed && fs::is_regular_file(path, ec)) {
            if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
                p.bytes = readStream(file, path, nullptr);
                std::fclose(file);
            }
        }
        previous.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (writeOutput(outputs[i].first, outputs[i].second)) continue;
        // Only the outputs before `i` are undone. With LO written and HI failing, LO is restored
        // or removed; HI needs nothing, because a failed replacement leaves the old file in place.
        for (std::size_t j = 0; j < i; ++j) {
            const std::string& path = outputs[j].first;
            if (path == kStdio) continue;
            std::error_code ec;
            // A file that was not there before is deleted rather than emptied, so a failed call
            // leaves no new files behind.
            if (!previous[j].existed)
                fs::remove(path, ec);
            else if (previous[j].bytes)
                replaceFile(path, *previous[j].bytes);
        }
        return false;
    }
    return true;
}

SetEncoding encodingOf(std::string_view path) {
    // std::filesystem sees no extension in a name that is just ".hex", so such a file counts as
    // binary, as does "-".
    const std::string ext = lowerExtension(path);
    if (ext == ".hex" || ext == ".ihx") return SetEncoding::IntelHex;
    if (ext == ".s19" || ext == ".srec" || ext == ".mot") return SetEncoding::SRecords;
    return SetEncoding::Binary;
}

std::string stemOf(std::string_view path) {
    if (path == kStdio) return "orb7";
    // Only the last extension goes: "a.psf.gz" becomes "a.psf".
    const std::string stem = fs::path(path).stem().string();
    return stem.empty() ? std::string("orb7") : stem;
}

std::optional<Bytes> readSet(const std::string& path, bool requireSet, std::string* reason) {
    auto bytes = readInput(path, reason);
    if (!bytes) return std::nullopt;
    const SetEncoding encoding = encodingOf(path);
    if (encoding != SetEncoding::Binary) {
        const auto image =
            encoding == SetEncoding::IntelHex ? readIntelHex(*bytes) : readSRecords(*bytes);
        if (!image.ok()) {
            refuse(path, describe(image.error), reason);
            return std::nullopt;
        }
        bytes = image.value.bytes;
    }
    if (requireSet) {
        // Checked after decoding, because the limits apply to the data and not to the longer text
        // of the records.
        if (const auto error = checkSetSize(bytes->size()); error.problem != Problem::None) {
            refuse(path, describe(error), reason);
            return std::nullopt;
        }
    }
    return bytes;
}

// Follows the same name rule as readSet, so a set written under a name is read back the same way.
// Records start at address 0, and S-records also carry the name's stem.
Bytes encodeSet(const std::string& path, std::span<const std::uint8_t> set) {
    std::string text;
    switch (encodingOf(path)) {
        case SetEncoding::Binary:
            return {set.begin(), set.end()};
        case SetEncoding::IntelHex:
            text = writeIntelHex(set, 0);
            break;
        case SetEncoding::SRecords:
            text = writeSRecords(set, 0, stemOf(path));
            break;
    }
    return {text.begin(), text.end()};
}

}  // namespace orb7::cli
