#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace orb7::detail {

// What stands under the file's name once links are followed.
enum class Presence { Missing, File, Refused };
enum class TempMade { Created, NameTaken, FolderLocked, Failed };
enum class Adopted { Done, OwnerRefused, Failed };

// The system's side of replacing one file: where it lives, what is there now, and the steps
// of writing a copy beside it. One per save; a temporary file it made and did not put in the
// file's place is removed when it goes.
class FileSite {
  public:
    FileSite();
    ~FileSite();
    FileSite(const FileSite&) = delete;
    FileSite& operator=(const FileSite&) = delete;

    // Follows links, also to a target that does not exist yet; false where no file can be.
    bool locate(const std::filesystem::path& path);
    // Refused: not a regular file, or one the user may not write.
    Presence inspect();
    // A replacement would leave the file's other names (hard links) with the old bytes.
    bool hasOtherNames() const;
    TempMade createTemp(const std::string& name);
    bool writeTemp(std::span<const std::uint8_t> bytes);
    // Gives the copy the old file's owner, permissions and attributes.
    Adopted adoptOld();
    // The copy on the disk and in the file's place.
    bool commitTemp();
    void discardTemp();
    // Overwrites the existing file from its start and cuts it afterwards, so that a full
    // disk leaves the old bytes beyond what was written.
    bool writeInPlace(std::span<const std::uint8_t> bytes);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orb7::detail
