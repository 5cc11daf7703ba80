#include "platform/safe_file.h"

#include <cstdio>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace orb7 {
namespace {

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

// The data on the disk before the rename, so a crash cannot leave an empty file behind.
bool syncToDisk(std::FILE* file) {
#if __has_include(<unistd.h>)
    return ::fsync(::fileno(file)) == 0;
#else
    (void)file;
    return true;
#endif
}

// Replacing a file the user may not write would get round its protection: the rename
// needs only the folder to be writable.
bool mayWrite(const fs::path& target) {
    std::FILE* probe = std::fopen(target.c_str(), "r+b");
    if (!probe) return false;
    std::fclose(probe);
    return true;
}

}  // namespace

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool replaceFile(const fs::path& requested, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    fs::path target = requested;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        target = fs::weakly_canonical(requested, ec);
        if (ec) return false;
    }
    const auto oldStatus = fs::status(target, ec);
    const bool hadFile = !ec && fs::exists(oldStatus);
    if (hadFile && (!fs::is_regular_file(oldStatus) || !mayWrite(target))) return false;

    fs::path temp;
    std::FILE* raw = createSibling(target, temp);
    if (!raw) return false;

    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), raw) == bytes.size();
    ok = std::fflush(raw) == 0 && ok;
    ok = ok && syncToDisk(raw);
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

}  // namespace orb7
