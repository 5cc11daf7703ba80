#pragma once

#include <chrono>
#include <filesystem>

namespace orb7::qt {

// The folder that takes whatever Qt stores during one run (the file dialog's last folder),
// so that a run keeps nothing for the next. It is locked while its run lasts: a run that was
// killed outright leaves an unlocked folder, which the next start removes.
class SettingsFolder {
  public:
    // Removes what dead runs left in `parent`, then creates this run's folder there.
    explicit SettingsFolder(const std::filesystem::path& parent);
    ~SettingsFolder();
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int lock_ = -1;
};

// Names the folders get: orb7zg-settings- and six letters or digits.
bool isSettingsFolderName(const std::string& name);

// Removes the folders in `parent` that certainly belong to dead runs: named as ours, real
// folders owned by this user, older than `minimumAge` (a starting run locks its folder just
// after making it) and locked by nobody. Returns how many went.
int removeDeadSettingsFolders(const std::filesystem::path& parent,
                              std::chrono::seconds minimumAge = std::chrono::minutes(1));

}  // namespace orb7::qt
