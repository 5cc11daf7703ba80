/*
 * Gives a run its own folder and clears out those of earlier runs. The constructor sweeps the
 * parent first, then creates the folder and keeps a descriptor with an flock on it until
 * destruction. The sweep tries for the same lock, which fails while the owner lives. The kernel
 * drops the lock when the process ends, even if it is killed.
 */
#include "qt/settings_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <string>
#include <system_error>

namespace orb7::qt {
namespace {

constexpr std::string_view kPrefix = "orb7zg-settings-";
constexpr std::size_t kRandomLetters = 6;  // as mkdtemp fills them in

// O_NOFOLLOW refuses a symbolic link; O_CLOEXEC keeps programs this one starts from inheriting the
// descriptor and with it the lock.
int openFolder(const std::filesystem::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The folder at `folder` is a dead run's: see removeDeadSettingsFolders.
bool removeIfDead(const std::filesystem::path& folder, std::time_t before) {
    struct stat seen {};
    if (::lstat(folder.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode) ||
        seen.st_uid != ::geteuid() || seen.st_mtime > before)
        return false;
    const int fd = openFolder(folder);
    if (fd < 0) return false;
    struct stat opened {};
    bool removed = false;
    // The very folder looked at, and no run holds its lock.
    if (::fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        removed = !ec;
    }
    ::close(fd);
    return removed;
}

}  // namespace

bool isSettingsFolderName(const std::string& name) {
    if (name.size() != kPrefix.size() + kRandomLetters || !name.starts_with(kPrefix)) return false;
    // The cast is needed because isalnum is undefined for negative char values.
    for (std::size_t i = kPrefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

int removeDeadSettingsFolders(const std::filesystem::path& parent,
                              std::chrono::seconds minimumAge) {
    const std::time_t before = std::time(nullptr) - static_cast<std::time_t>(minimumAge.count());
    std::error_code ec;
    int removed = 0;
    // An unreadable or missing parent sets ec and ends the loop, so the count so far is returned.
    for (auto it = std::filesystem::directory_iterator(parent, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (isSettingsFolderName(it->path().filename().string()) &&
            removeIfDead(it->path(), before))
            ++removed;
    }
    return removed;
}

SettingsFolder::SettingsFolder(const std::filesystem::path& parent) {
    removeDeadSettingsFolders(parent);
    std::string name = (parent / kPrefix).string() + std::string(kRandomLetters, 'X');
    // Replaces the X letters in place; on failure path_ stays empty and the destructor does
    // nothing.
    if (!::mkdtemp(name.data())) return;
    // Where locks are not supported, a later start cannot take the lock either and leaves
    // the folder alone.
    lock_ = openFolder(name);
    if (lock_ >= 0) (void)::flock(lock_, LOCK_EX | LOCK_NB);
    path_ = name;
}

SettingsFolder::~SettingsFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    // Deleted while the lock is still held, so another start cannot begin removing the same
    // folder.
    std::filesystem::remove_all(path_, ec);
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace orb7::qt
