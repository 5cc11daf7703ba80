/*
 * Runs a command-line program in a given folder and hands back its exit status and output as
 * strings. Tests derive from ToolTest, whose tool() passes the fixture's folder to runProgram;
 * other programs are run by calling runProgram with the same folder, so that they see the same
 * files. GoogleTest builds a new fixture for each test, so each has its own TempDir.
 */
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace orb7::test {

struct ToolRun {
    // Stays -1 when the program could not be started.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program in `folder` with standard input from `input`, and collects its output and
// its exit status.
inline ToolRun runProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& folder,
                          const std::string& input = "/dev/null") {
    // Apart from the program's folder, so that listing() does not show the captured output.
    const TempDir capture;
    const std::string out = capture.file("out"), err = capture.file("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order added: input is opened before the folder changes, so a relative
    // path counts from the test's own directory.
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    ToolRun run;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal gives 128 plus its number, say 139 for 11, so a crash cannot pass for status 1 or
    // 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const auto o = readBytes(out), e = readBytes(err);
    run.out.assign(o.begin(), o.end());
    run.err.assign(e.begin(), e.end());
    return run;
}

// orb7rom in the test's folder.
class ToolTest : public ::testing::Test {
  protected:
    ToolRun tool(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        return runProgram(ORB7ROM, args, dir.path(), input);
    }
    std::string path(const std::string& name) const { return dir.file(name); }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(dir.path() / name);
    }
    // Whatever lies in the folder, so that left-over temporary files show.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator promises no order; sorted lists can be compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir dir;
};

}  // namespace orb7::test
