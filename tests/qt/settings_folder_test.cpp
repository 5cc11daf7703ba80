/*
 * Checks the life of the settings folder that a run makes for itself, and the sweep that removes
 * folders left by dead runs. Real folders, links, files and locks are set up in a temporary
 * parent, and the sweep is then judged by what remains. Name, age, lock, kind and owner each have
 * a case of their own.
 */
#include "qt/settings_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/temp_dir.h"

namespace orb7::qt {
namespace {

namespace fs = std::filesystem;

// Call it after the folder has been filled: creating an entry in a folder sets its modification
// time to now and would make it young again.
void makeOld(const fs::path& p) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(5));
}

TEST(SettingsFolder, IsMadeForTheRunAndGoesWithIt) {
    const test::TempDir parent;
    // Declared outside the block, so the path is still known once the folder object is gone.
    fs::path made;
    {
        const SettingsFolder folder(parent.path());
        made = folder.path();
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.parent_path(), parent.path());
        EXPECT_TRUE(isSettingsFolderName(made.filename().string()));
        // Exactly read, write and search for the owner; any right for group or others fails the
        // comparison.
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
        std::ofstream(made / "QtProject.conf") << "[FileDialog]\n";
        // Even when it looks old, a running program's folder stays.
        makeOld(made);
        EXPECT_EQ(removeDeadSettingsFolders(parent.path()), 0);
        EXPECT_TRUE(fs::exists(made / "QtProject.conf"));
    }
    EXPECT_FALSE(fs::exists(made));
}

// What a start removes: only what is certainly the folder of a run that died.
TEST(SettingsFolder, AStartRemovesOnlyTheFoldersOfDeadRuns) {
    const test::TempDir parent;
    const fs::path& p = parent.path();
    // Set when the second case is made. It has to stay open until the sweep is over, since closing
    // it gives up the lock.
    int locked = -1;
    const struct {
        const char* name;
        std::function<fs::path()> make;  // returns what must go or stay
        bool removed;
    } cases[] = {
        {"a dead run's folder",
         [&] {
             fs::create_directory(p / "orb7zg-settings-Ab12Cd");
             std::ofstream(p / "orb7zg-settings-Ab12Cd" / "QtProject.conf") << "x";
             // Old, unlocked and of the right name: the state in which a folder may go.
             makeOld(p / "orb7zg-settings-Ab12Cd");
             return p / "orb7zg-settings-Ab12Cd";
         },
         true},
        {"a folder a running program holds",
         [&] {
             fs::create_directory(p / "orb7zg-settings-Runnin");
             makeOld(p / "orb7zg-settings-Runnin");
             locked = ::open((p / "orb7zg-settings-Runnin").c_str(), O_RDONLY | O_DIRECTORY);
             // An flock belongs to the open file description, so another open of the folder meets
             // the conflict even within this process. That lets one process play both the running
             // program and the starting one.
             EXPECT_EQ(::flock(locked, LOCK_EX | LOCK_NB), 0);
             return p / "orb7zg-settings-Runnin";
         },
         false},
        {"a folder just made, not locked yet",
         [&] {
             // Not made old, so only its recent time protects it: a program needs a moment between
             // making its folder and locking it.
             fs::create_directory(p / "orb7zg-settings-Young0");
             return p / "orb7zg-settings-Young0";
         },
         false},
        {"a name of another form",
         [&] {
             // The names break the form in turn: no "settings" part, four characters at the end,
             // seven, an underscore, a capital at the start.
             for (const char* name :
                  {"orb7zg-Ab12Cd", "orb7zg-settings-Ab12", "orb7zg-settings-Ab12Cd3",
                   "orb7zg-settings-Ab_2Cd", "Orb7zg-settings-Ab12Cd"}) {
                 fs::create_directory(p / name);
                 makeOld(p / name);
             }
             return p / "orb7zg-settings-Ab_2Cd";
         },
         false},
        {"a link to a folder",
         [&] {
             fs::create_directory(p / "target");
             std::ofstream(p / "target" / "keep") << "x";
             makeOld(p / "target");
             fs::create_directory_symlink(p / "target", p / "orb7zg-settings-Link00");
             // The file behind the link is what must survive; a removal that followed the link
             // would delete it.
             return p / "target" / "keep";
         },
         false},
        {"a file",
         [&] {
             std::ofstream(p / "orb7zg-settings-File00") << "x";
             makeOld(p / "orb7zg-settings-File00");
             return p / "orb7zg-settings-File00";
         },
         false},
        {"another user's folder",
         [&] {
             // Without root the folder stays the user's own, old and unlocked, so it counts as a
             // dead run's and is expected to go.
             fs::create_directory(p / "orb7zg-settings-Other0");
             makeOld(p / "orb7zg-settings-Other0");
             // Only root can give a folder away; for anyone else it stays theirs.
             if (::geteuid() == 0) {
                 EXPECT_EQ(::chown((p / "orb7zg-settings-Other0").c_str(), 65534, 65534), 0);
             }
             return p / "orb7zg-settings-Other0";
         },
         ::geteuid() != 0},
    };
    std::vector<fs::path> made;
    // Everything is made before the single sweep, so the cases lie side by side in it, and
    // `made[i]` belongs to `cases[i]`.
    for (const auto& c : cases) made.push_back(c.make());
    removeDeadSettingsFolders(p);
    // The status is taken without following links, so a path that is itself a link counts as
    // present even if its target is gone.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(!fs::exists(fs::symlink_status(made[i])), cases[i].removed) << cases[i].name;
    EXPECT_TRUE(fs::exists(p / "orb7zg-Ab12Cd"));
    ::close(locked);
}

}  // namespace
}  // namespace orb7::qt
