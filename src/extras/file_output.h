#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charset/image.h"
#include "editor/set_file.h"
#include "platform/desktop.h"

namespace orb7 {

using Bytes = std::vector<std::uint8_t>;

// More than any font or set file the program reads.
inline constexpr std::size_t kMaxInputFile = std::size_t{64} << 20;

struct SavedFile {
    WriteResult result = WriteResult::Cancelled;
    std::string path;  // the file written
};

// The save dialog and the write of `bytes` behind it, as often as the user declines to
// overwrite a file (the dialog then proposes the name just chosen). No name counts as
// Cancelled; a failed write has been reported as "Schreiben nicht erfolgreich".
SavedFile saveNewFile(Desktop& desktop, FileRequest request, std::span<const std::uint8_t> bytes);

struct FileBytes {
    std::string path;
    std::span<const std::uint8_t> bytes;
};

// Files that stand or fall together, each through the safe replacement: when one fails,
// those written before it get their old contents back, or are removed if they were new.
bool writeTogether(std::span<const FileBytes> files);

enum class ReadStatus { Done, CannotOpen, TooLarge };

struct FileRead {
    ReadStatus status = ReadStatus::CannotOpen;
    Bytes bytes;
};

// A whole file of at most `limit` bytes.
FileRead readWholeFile(const std::string& path, std::size_t limit);

// The set's name without folder and extension; a ".gz" is part of the extension.
std::string setStem(const std::string& setName);

// What the save dialogs propose for the set written in another form: the stem with
// `extension`, in the folder of the set's own file. A template or a set from elsewhere (a
// font, two halves) gets the name alone: its folder may not be the user's.
std::string proposedName(const CharSetImage& image, std::string_view extension);

}  // namespace orb7
