// The Windows cases of the safe replacement and of UTF-8 paths, as a plain program of the
// cross build, run under Wine. Without arguments it runs every case in fresh folders;
// "full-disk prepare|write|verify" are the steps of the full-disk case, whose write step
// the test runs under a file size limit.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "charset/image_file.h"
#include "charset/templates.h"
#include "editor/set_file.h"
#include "photo/bmp_file.h"
#include "photo/photo.h"
#include "platform/safe_file.h"
#include "platform/utf8_path.h"
#include "screen/layout.h"
#include "support/quiet_desktop.h"

namespace {

using orb7::pathFromUtf8;
using orb7::replaceFile;
using Bytes = std::vector<std::uint8_t>;

// The two contents differ in length as well as in value, so a file left half written equals
// neither. kNew is also twice the 1 KiB limit of the full-disk write step.
const Bytes kOld(1024, 0x11);
const Bytes kNew(2048, 0x22);

int passed = 0;
int failed = 0;
int skipped = 0;

// A failed check prints its text and the case goes on, so one run can show several failures.
void check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

// Sharing only reading makes the open fail while another handle can still write to the file. The
// result is then empty, as for a missing file, and matches neither kOld nor kNew.
Bytes readAll(const std::wstring& path) {
    Bytes bytes;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    std::uint8_t buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    CloseHandle(file);
    return bytes;
}

// Makes the starting file with plain system calls, so that a case does not rest on the replaceFile
// it checks. The handle shares nothing, so it must be closed before the next open of the path.
void writeAll(const std::wstring& path, const Bytes& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Names in the folder, "." and ".." left out.
int entries(const std::wstring& folder) {
    WIN32_FIND_DATAW data;
    // The first match is already in data when this call returns, hence the do loop. Hidden files
    // are counted too.
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..") ++count;
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return count;
}

// A missing path gives INVALID_FILE_ATTRIBUTES, which has every bit set and would satisfy a flag
// test. The cases therefore compare the file's bytes before they test a flag.
DWORD attributesOf(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

std::wstring freshFolder(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its result with a backslash, so the name follows directly: process 312 and
    // "plain" give orb7-check-312-plain. The process id keeps simultaneous runs apart.
    const std::wstring folder =
        std::wstring(temp) + L"orb7-check-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::string utf8(const std::wstring& wide) {
    return orb7::utf8FromPath(std::filesystem::path(wide));
}

void newAndReplacedFiles(const std::wstring& dir) {
    const std::wstring path = dir + L"\\plain.bin";
    check(replaceFile(path, kOld), "a new file is written");
    check(readAll(path) == kOld, "a new file has its bytes");
    check(attributesOf(path) & FILE_ATTRIBUTE_ARCHIVE, "a new file has the archive attribute");
    check(replaceFile(path, kNew), "an existing file is replaced");
    check(readAll(path) == kNew, "a replaced file has the new bytes");
    check(entries(dir) == 1, "no temporary file is left beside it");

    check(!replaceFile(dir, kNew), "a folder is not replaced");
    check(!replaceFile(dir + L"\\no such folder\\x.bin", kNew), "a missing folder fails");
}

void readOnlyAttributeRefuses(const std::wstring& dir) {
    const std::wstring path = dir + L"\\protected.bin";
    writeAll(path, kOld);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    check(!replaceFile(path, kNew), "a read-only file is refused");
    check(readAll(path) == kOld, "a read-only file keeps its bytes");
    check(attributesOf(path) & FILE_ATTRIBUTE_READONLY, "a read-only file stays read-only");
    check(entries(dir) == 1, "a refused write leaves no temporary file");
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Renaming a finished copy over the path would leave the other name on kOld and each file with one
// link. New bytes under the other name and a count of 2 show that the shared file itself was
// written.
void hardLinkKept(const std::wstring& dir) {
    const std::wstring path = dir + L"\\linked.bin", other = dir + L"\\other name.bin";
    writeAll(path, kOld);
    if (!CreateHardLinkW(other.c_str(), path.c_str(), nullptr)) {
        check(false, "a hard link can be made for the test");
        return;
    }
    check(replaceFile(path, kNew), "a file with two names is written");
    check(readAll(other) == kNew, "its other name shows the new bytes");
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    check(info.nNumberOfLinks == 2, "the file keeps both names");
    check(entries(dir) == 2, "no temporary file beside the linked file");
}

// Returns only the high half of the time. One step of it is 2^32 units of 100 ns, about 429
// seconds, so times a few minutes apart can compare equal.
DWORD creationTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftCreationTime.dwHighDateTime;
}

void attributesKept(const std::wstring& dir) {
    const std::wstring path = dir + L"\\hidden.bin";
    writeAll(path, kOld);
    FILETIME created{};
    created.dwHighDateTime = 0x01D00000;  // in 2014, far from now
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    SetFileTime(file, &created, nullptr, nullptr);
    CloseHandle(file);
    // Asked before replaceFile runs, because afterwards a time that was never set could not be
    // told from one that was lost.
    const bool settable = creationTime(path) == created.dwHighDateTime;
    // This call sets the whole attribute set, so the archive attribute is left out here, and the
    // check below expects it after the write.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);

    check(replaceFile(path, kNew), "a hidden file is written");
    check(readAll(path) == kNew, "a hidden file has the new bytes");
    const DWORD attributes = attributesOf(path);
    check(attributes & FILE_ATTRIBUTE_HIDDEN, "a hidden file stays hidden");
    check(attributes & FILE_ATTRIBUTE_ARCHIVE, "a written file has the archive attribute");
    // Wine on Linux cannot set a file's creation time, so there is nothing to keep.
    if (settable) {
        check(creationTime(path) == created.dwHighDateTime,
              "a replaced file keeps its creation time");
    } else {
        ++skipped;
    }
}

// The names reach the system as UTF-16; through the ANSI code page "ä" would become two
// characters and "Ω" a question mark.
void umlautPaths(const std::wstring& dir) {
    const std::wstring folder = dir + L"\\Zeichensätze";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::string setPath = utf8(folder) + "\\Mein ZG Ω.bin";
    // The same name as setPath, but as a wide literal that needs no conversion. Reading the file
    // under it shows that pathFromUtf8 produced the right UTF-16.
    const std::wstring wideSet = folder + L"\\Mein ZG Ω.bin";
    check(replaceFile(pathFromUtf8(setPath), kOld), "a file in \"Zeichensätze\" is written");
    check(readAll(wideSet) == kOld, "the file carries the name as typed");
    check(entries(folder) == 1, "and no other name");

    orb7::CharSetImage image;
    orb7::loadTemplate(image, orb7::kExtendedTemplate);
    // Its answer queue stays empty, so any question offering more than an Ok button gets Cancel.
    orb7::test::QuietDesktop desktop;
    const std::string mine = utf8(folder) + "\\Mein ZG.bin";
    check(orb7::writeImageFile(image, desktop, mine, false) == orb7::WriteResult::Written,
          "the set is written to \"Zeichensätze\\Mein ZG.bin\"");
    check(readAll(folder + L"\\Mein ZG.bin").size() == 2048, "under that very name");
    check(image.name == mine && desktop.status[0] == mine, "the set is named after the path");
    // A second image, so that the equal buffers come from the file and not from what is still in
    // memory.
    orb7::CharSetImage again;
    check(orb7::readImageFile(again, mine).result == orb7::ReadResult::Done &&
              again.buffer == image.buffer,
          "and read back from there");

    const std::string picture = utf8(folder) + "\\Übersicht.bmp";
    check(orb7::writeBmp(desktop, picture, orb7::kPhotoArea), "a photo is written there");
    check(attributesOf(folder + L"\\Übersicht.bmp") != INVALID_FILE_ATTRIBUTES,
          "the photo carries the name as typed");
}

void photoNames() {
    struct Case {
        const char* start;
        const char* setName;
        const char* proposal;
    };
    // The expected names join the start folder and the set's last name, with .bmp in place of its
    // last extension: "zwei.punkte.bin" becomes "zwei.punkte.bmp", and "Vorlage_ZG1" simply gains
    // one. Both kinds of slash end a folder, and a start that already ends in a backslash gets no
    // second one.
    const Case cases[] = {
        {"C:\\Users\\Jürgen", "Vorlage_ZG1", "C:\\Users\\Jürgen\\Vorlage_ZG1.bmp"},
        {"C:\\Users\\Jürgen", "D:\\Zeichensätze\\Mein Satz.bin",
         "C:\\Users\\Jürgen\\Mein Satz.bmp"},
        {"C:\\Users\\Jürgen\\", "D:/roms/zwei.punkte.bin", "C:\\Users\\Jürgen\\zwei.punkte.bmp"},
        {"C:\\", "\\\\server\\share\\ZG.bin", "C:\\ZG.bmp"},
    };
    for (const auto& c : cases) {
        const std::string got = orb7::proposePhotoName(c.start, c.setName);
        check(got == c.proposal, std::string("photo name for ") + c.setName + ": " + got);
    }
}

void longestNames(const std::wstring& dir) {
    // A path of MAX_PATH - 1 characters, the longest the file dialog hands over.
    std::wstring path = dir + L"\\";
    // MAX_PATH is 260 and counts the closing null. If the folder and its backslash take 60
    // characters, 259 - 60 - 4 gives 195 letters, and ".bin" fills the path to 259. The prefix may
    // take at most 255 characters, or the unsigned subtraction wraps.
    path += std::wstring(MAX_PATH - 1 - path.size() - 4, L'n') + L".bin";
    writeAll(path, kOld);
    check(readAll(path) == kOld, "a file of the longest path can be made for the test");
    check(replaceFile(path, kNew), "a file of the longest path is replaced");
    check(readAll(path) == kNew, "a file of the longest path has the new bytes");
}

void leftoversDoNotBlock(const std::wstring& dir) {
    for (int i = 1; i <= 100; ++i) writeAll(dir + L"\\.orb7-" + std::to_wstring(i) + L".tmp", {1});
    check(replaceFile(dir + L"\\set.bin", kNew), "leftover temporary files do not block a save");
    // The 100 leftovers and set.bin. A temporary file of this save left behind would make 102, and
    // a leftover removed would make fewer.
    check(entries(dir) == 101, "and are left alone");
}

// The write step runs with a file size limit of 1 KiB set by the script: the copy cannot be
// written, and the old file must stay as it was.
int fullDisk(const std::string& step) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // No process id here, unlike in freshFolder: prepare, write and verify are separate processes
    // and must find the same file.
    const std::wstring folder = std::wstring(temp) + L"orb7-check-full-disk";
    const std::wstring file = folder + L"\\full.bin";
    if (step == "prepare") {
        CreateDirectoryW(folder.c_str(), nullptr);
        writeAll(file, kOld);
        return readAll(file) == kOld ? 0 : 1;
    }
    // The exit code is turned round: the replacement has to fail for this step to succeed. Any
    // step other than the two named above falls through to verify, which also removes the folder.
    if (step == "write") return replaceFile(file, kNew) ? 1 : 0;
    check(readAll(file) == kOld, "a failed write leaves the old bytes");
    check(entries(folder) == 1, "a failed write leaves no temporary file");
    DeleteFileW(file.c_str());
    RemoveDirectoryW(folder.c_str());
    std::printf("full-disk: %d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses a read-only file, so the attributes are cleared first. The
            // directory test below still works, since it uses the attributes that the search
            // stored in data.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    // Only an empty folder can be removed, so the contents go first, and the search handle is
    // closed before this because it would hold the folder open.
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "full-disk") return fullDisk(argv[2]);

    const struct {
        const wchar_t* name;
        void (*run)(const std::wstring&);
    } groups[] = {
        {L"plain", newAndReplacedFiles},     {L"read-only", readOnlyAttributeRefuses},
        {L"hard-link", hardLinkKept},        {L"attributes", attributesKept},
        {L"umlauts", umlautPaths},           {L"longest", longestNames},
        {L"leftovers", leftoversDoNotBlock},
    };
    for (const auto& group : groups) {
        // Each group starts in an empty folder, which the exact counts from entries() rely on.
        // photoNames touches no files and so runs outside the table.
        const std::wstring dir = freshFolder(group.name);
        group.run(dir);
        removeTree(dir);
    }
    photoNames();
    std::printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
    // Skipped checks are printed but do not fail the run.
    return failed == 0 ? 0 : 1;
}
