#include "platform/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace orb7 {
namespace {

// A fresh file beside the target, created exclusively so that nothing else is overwritten.
// Its name does not grow with the target's, so a target of the longest name still gets one.
// `folderLocked` tells that the folder refuses new files.
std::FILE* createSibling(const fs::path& target, fs::path& created, bool& folderLocked) {
    static unsigned counter = 0;
    folderLocked = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            target.parent_path() / (".orb7-" + std::to_string(++counter) + ".tmp");
        if (std::FILE* f = std::fopen(candidate.c_str(), "wbx")) {
            created = candidate;
            return f;
        }
        const int error = errno;
        if (!pathExists(candidate)) {  // the folder is not writable or missing
            folderLocked = error == EACCES || error == EPERM;
            return nullptr;
        }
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

// Writes, flushes and syncs, then closes the file in any case; false if any step failed.
// `cutToLength` shortens a file that was overwritten in place to the new contents.
bool writeAndClose(std::FILE* file, std::span<const std::uint8_t> bytes, bool cutToLength = false) {
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
#if __has_include(<unistd.h>)
    if (cutToLength) ok = ok && ::ftruncate(::fileno(file), static_cast<off_t>(bytes.size())) == 0;
#else
    (void)cutToLength;
#endif
    ok = ok && syncToDisk(file);
    return std::fclose(file) == 0 && ok;
}

// Where the file itself must stay what it is, it is overwritten from its start and cut to
// the new length afterwards: a set keeps its size, so the write needs no new room on the
// disk and a failure leaves the old bytes beyond what was written.
bool writeInPlace(const fs::path& target, std::span<const std::uint8_t> bytes) {
#if __has_include(<unistd.h>)
    std::FILE* file = std::fopen(target.c_str(), "r+b");  // never creates a file
#else
    std::FILE* file = std::fopen(target.c_str(), "wb");
#endif
    if (!file) return false;
    return writeAndClose(file, bytes, true);
}

// What a replacement would lose of the file: other names of it and its owner.
struct Identity {
    bool shared = false;   // more than one name (hard links)
    bool foreign = false;  // owned by another user or group than ours
#if __has_include(<unistd.h>)
    uid_t uid = 0;
    gid_t gid = 0;
#endif
};

Identity identityOf(const fs::path& target) {
    Identity id;
#if __has_include(<unistd.h>)
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return id;
    id.shared = st.st_nlink > 1;
    id.foreign = st.st_uid != ::geteuid() || st.st_gid != ::getegid();
    id.uid = st.st_uid;
    id.gid = st.st_gid;
#else
    (void)target;
#endif
    return id;
}

// Gives the copy the old file's owner; false where we may not.
bool takeOwner(const fs::path& copy, const Identity& id) {
#if __has_include(<unistd.h>)
    return ::chown(copy.c_str(), id.uid, id.gid) == 0;
#else
    (void)copy;
    (void)id;
    return true;
#endif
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

    // A replacement would leave the file's other names with the old contents, or hand a set
    // someone else owns to whoever saved it; such a file is written in place.
    const Identity identity = hadFile ? identityOf(target) : Identity{};
    if (identity.shared) return writeInPlace(target, bytes);

    fs::path temp;
    bool folderLocked = false;
    std::FILE* raw = createSibling(target, temp, folderLocked);
    if (!raw) return hadFile && folderLocked && writeInPlace(target, bytes);

    bool ok = writeAndClose(raw, bytes);
    if (ok && identity.foreign && !takeOwner(temp, identity)) {
        fs::remove(temp, ec);
        return writeInPlace(target, bytes);
    }
    if (ok && hadFile) {
        // After the owner: a change of owner may clear the set-id bits.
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
