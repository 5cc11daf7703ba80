// The file code on POSIX systems. Every step works relative to the open folder of the file,
// so a path near the system's limit still leaves room for the temporary name beside it, and
// a folder renamed during the save cannot split the copy from its target.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <utility>

#include "platform/file_site.h"
#include "platform/safe_file.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace detail {
namespace {

// The kernel's own limit of links in one lookup.
constexpr int kMaxLinks = 40;

class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // False if closing reported an error, which may be a write that never reached the disk.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

// A folder that may be searched but not listed can still take the copy.
Fd openFolder(int base, const fs::path& folder) {
    int fd = ::openat(base, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
    if (fd < 0 && errno == EACCES)
        fd = ::openat(base, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
    return Fd(fd);
}

bool writeAllAt(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

struct FileSite::Impl {
    Fd folder;
    std::string name;
    Fd existing;  // open for writing while the file exists
    struct stat old {};
    Fd temp;
    std::string tempName;  // while a temporary file of ours stands in the folder

    ~Impl() {
        if (!tempName.empty()) ::unlinkat(folder.get(), tempName.c_str(), 0);
    }
};

FileSite::FileSite() : impl_(std::make_unique<Impl>()) {}
FileSite::~FileSite() = default;

bool FileSite::locate(const fs::path& path) {
    Fd base;  // the folder of the last link, which its relative target counts from
    fs::path current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        const fs::path name = current.filename();
        if (name.empty() || name == "." || name == "..") return false;
        Fd folder = openFolder(base ? base.get() : AT_FDCWD,
                               current.has_parent_path() ? current.parent_path() : ".");
        if (!folder) return false;
        char target[PATH_MAX];
        const ssize_t n = ::readlinkat(folder.get(), name.c_str(), target, sizeof target);
        if (n < 0) {
            if (errno != EINVAL && errno != ENOENT) return false;  // EINVAL: not a link
            impl_->folder = std::move(folder);
            impl_->name = name.native();
            return true;
        }
        if (static_cast<std::size_t>(n) == sizeof target) return false;
        current = std::string(target, static_cast<std::size_t>(n));
        base = std::move(folder);
    }
    return false;
}

Presence FileSite::inspect() {
    Impl& s = *impl_;
    struct stat st {};
    if (::fstatat(s.folder.get(), s.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Presence::Missing : Presence::Refused;
    if (!S_ISREG(st.st_mode)) return Presence::Refused;
    // Replacing a file the user may not write would get round its protection: the rename
    // needs only the folder to be writable.
    s.existing =
        Fd(::openat(s.folder.get(), s.name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!s.existing || ::fstat(s.existing.get(), &s.old) != 0 || !S_ISREG(s.old.st_mode))
        return Presence::Refused;
    return Presence::File;
}

bool FileSite::hasOtherNames() const { return impl_->old.st_nlink > 1; }

TempMade FileSite::createTemp(const std::string& name) {
    Impl& s = *impl_;
    // A copy of an existing file is private until it has that file's permissions.
    const mode_t mode = s.existing ? 0600 : 0666;
    const int fd = ::openat(s.folder.get(), name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        if (errno == EEXIST) return TempMade::NameTaken;
        return errno == EACCES || errno == EPERM ? TempMade::FolderLocked : TempMade::Failed;
    }
    s.temp = Fd(fd);
    s.tempName = name;
    return TempMade::Created;
}

bool FileSite::writeTemp(std::span<const std::uint8_t> bytes) {
    return writeAllAt(impl_->temp.get(), bytes);
}

Adopted FileSite::adoptOld() {
    Impl& s = *impl_;
    const bool foreign = s.old.st_uid != ::geteuid() || s.old.st_gid != ::getegid();
    if (foreign && ::fchown(s.temp.get(), s.old.st_uid, s.old.st_gid) != 0)
        return Adopted::OwnerRefused;
    // After the owner: a change of owner may clear the set-id bits.
    return ::fchmod(s.temp.get(), s.old.st_mode & 07777) == 0 ? Adopted::Done : Adopted::Failed;
}

bool FileSite::commitTemp() {
    Impl& s = *impl_;
    // The data on the disk before the rename, so a crash cannot leave an empty file behind.
    const bool synced = ::fsync(s.temp.get()) == 0;
    if (!s.temp.close() || !synced) return false;
    if (::renameat(s.folder.get(), s.tempName.c_str(), s.folder.get(), s.name.c_str()) != 0)
        return false;
    s.tempName.clear();
    ::fsync(s.folder.get());  // the rename on the disk too; not every folder can be synced
    return true;
}

void FileSite::discardTemp() {
    Impl& s = *impl_;
    s.temp.reset();
    if (!s.tempName.empty()) ::unlinkat(s.folder.get(), s.tempName.c_str(), 0);
    s.tempName.clear();
}

bool FileSite::writeInPlace(std::span<const std::uint8_t> bytes) {
    Impl& s = *impl_;
    if (!s.existing) return false;
    bool ok = writeAllAt(s.existing.get(), bytes) &&
              ::ftruncate(s.existing.get(), static_cast<off_t>(bytes.size())) == 0;
    ok = ::fsync(s.existing.get()) == 0 && ok;
    return s.existing.close() && ok;
}

}  // namespace detail

std::FILE* openForReading(const fs::path& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace orb7
