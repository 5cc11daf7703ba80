#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace orb7::cli {

// A subcommand: what it accepts, its help, and the work once the call was understood.
struct Command {
    std::string_view name;
    std::span<const OptionSpec> options;
    std::string_view help;
    int (*run)(const Arguments& arguments);
};

int infoCommand(const Arguments& arguments);
int templateCommand(const Arguments& arguments);
int splitCommand(const Arguments& arguments);
int joinCommand(const Arguments& arguments);
int hexCommand(const Arguments& arguments);
int binCommand(const Arguments& arguments);
int importCommand(const Arguments& arguments);
int exportCommand(const Arguments& arguments);

// The whole program after its own name.
int run(std::span<const std::string> args);

}  // namespace orb7::cli
