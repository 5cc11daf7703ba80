// The file code on Windows. Names reach the system as UTF-16, never through the ANSI code
// page, and in the extended-length form, so that the temporary name beside a file of the
// longest name still fits.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <share.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/file_site.h"
#include "platform/safe_file.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace detail {
namespace {

// What a replaced file keeps of its attributes; read-only is refused before, and the
// archive bit is set anyway because the contents are new.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY;

class Handle {
  public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            close();
            h_ = std::exchange(other.h_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }
    bool close() {
        const HANDLE h = std::exchange(h_, INVALID_HANDLE_VALUE);
        return h == INVALID_HANDLE_VALUE || CloseHandle(h) != 0;
    }

  private:
    HANDLE h_ = INVALID_HANDLE_VALUE;
};

std::wstring fullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (n == 0) return {};
        if (n < full.size()) {
            full.resize(n);
            return full;
        }
        full.resize(n);
    }
}

// "\\?\C:\..." or "\\?\UNC\server\share\...": no MAX_PATH limit and no further parsing.
std::wstring extendedLength(const std::wstring& full) {
    if (full.rfind(LR"(\\?\)", 0) == 0 || full.rfind(LR"(\\.\)", 0) == 0) return full;
    if (full.rfind(LR"(\\)", 0) == 0) return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

std::wstring finalPath(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(n);
    }
}

bool writeAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

struct FileSite::Impl {
    std::wstring folder;  // extended-length, no separator at the end
    std::wstring name;
    Handle existing;  // open for writing, without sharing, while the file exists
    bool hadFile = false;
    DWORD links = 1;
    FILE_BASIC_INFO old{};
    Handle temp;
    std::wstring tempPath;  // while a temporary file of ours stands in the folder

    std::wstring target() const { return folder + L'\\' + name; }

    ~Impl() {
        temp.close();  // a file open without sharing cannot be deleted
        if (!tempPath.empty()) DeleteFileW(tempPath.c_str());
    }
};

FileSite::FileSite() : impl_(std::make_unique<Impl>()) {}
FileSite::~FileSite() = default;

bool FileSite::locate(const fs::path& path) {
    std::wstring full = fullPath(path.native());
    if (full.empty()) return false;
    full = extendedLength(full);
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // Opening follows the link; a link to nothing cannot be followed this way and is
        // refused rather than replaced by a file.
        Handle link(CreateFileW(full.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!link) return false;
        full = extendedLength(finalPath(link.get()));
    }
    const std::size_t slash = full.rfind(L'\\');
    if (slash == std::wstring::npos || slash + 1 == full.size()) return false;
    impl_->folder = full.substr(0, slash);
    impl_->name = full.substr(slash + 1);
    return true;
}

Presence FileSite::inspect() {
    Impl& s = *impl_;
    const std::wstring target = s.target();
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Presence::Missing
                                                                              : Presence::Refused;
    }
    // The read-only attribute is how a file is protected here; a replacement would get
    // round it, since the rename needs only the folder.
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY))
        return Presence::Refused;
    s.existing = Handle(CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!s.existing || GetFileType(s.existing.get()) != FILE_TYPE_DISK) return Presence::Refused;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(s.existing.get(), &info) ||
        !GetFileInformationByHandleEx(s.existing.get(), FileBasicInfo, &s.old, sizeof s.old))
        return Presence::Refused;
    s.links = info.nNumberOfLinks;
    s.hadFile = true;
    return Presence::File;
}

bool FileSite::hasOtherNames() const { return impl_->links > 1; }

TempMade FileSite::createTemp(const std::string& name) {
    Impl& s = *impl_;
    const std::wstring path = s.folder + L'\\' + std::wstring(name.begin(), name.end());
    Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_ARCHIVE, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return TempMade::NameTaken;
        return error == ERROR_ACCESS_DENIED ? TempMade::FolderLocked : TempMade::Failed;
    }
    s.temp = std::move(file);
    s.tempPath = path;
    return TempMade::Created;
}

bool FileSite::writeTemp(std::span<const std::uint8_t> bytes) {
    return writeAll(impl_->temp.get(), bytes);
}

Adopted FileSite::adoptOld() {
    Impl& s = *impl_;
    // Zero times stay as they are; the creation time is the old file's, as is its identity
    // for the user.
    FILE_BASIC_INFO info{};
    info.CreationTime = s.old.CreationTime;
    info.FileAttributes = (s.old.FileAttributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
    return SetFileInformationByHandle(s.temp.get(), FileBasicInfo, &info, sizeof info)
               ? Adopted::Done
               : Adopted::Failed;
}

bool FileSite::commitTemp() {
    Impl& s = *impl_;
    const bool flushed = FlushFileBuffers(s.temp.get()) != 0;
    if (!s.temp.close() || !flushed) return false;
    const std::wstring target = s.target();
    if (s.hadFile) {
        s.existing.close();  // the replacement opens the file itself
        // Keeps the old file's ACLs, short name and streams, which a rename would lose.
        if (ReplaceFileW(target.c_str(), s.tempPath.c_str(), nullptr,
                         REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                         nullptr)) {
            s.tempPath.clear();
            return true;
        }
        const DWORD error = GetLastError();
        // Other errors leave both files under their names.
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
            error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            return false;
    }
    if (MoveFileExW(s.tempPath.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        s.tempPath.clear();
        return true;
    }
    // The old file has left its name already: the copy is all that is left of the set.
    if (s.hadFile) s.tempPath.clear();
    return false;
}

void FileSite::discardTemp() {
    Impl& s = *impl_;
    s.temp.close();
    if (!s.tempPath.empty()) DeleteFileW(s.tempPath.c_str());
    s.tempPath.clear();
}

bool FileSite::writeInPlace(std::span<const std::uint8_t> bytes) {
    Impl& s = *impl_;
    if (!s.existing) return false;
    const HANDLE file = s.existing.get();
    LARGE_INTEGER start{};
    bool ok = SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && writeAll(file, bytes) &&
              SetEndOfFile(file);
    ok = FlushFileBuffers(file) && ok;
    return s.existing.close() && ok;
}

}  // namespace detail

// Without sharing, as the set's file is held while it is read.
std::FILE* openForReading(const fs::path& path) {
    return _wfsopen(path.c_str(), L"rb", _SH_DENYRW);
}

}  // namespace orb7
