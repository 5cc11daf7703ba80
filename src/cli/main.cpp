/*
 * Passes the arguments after the program name to run, whose result becomes the exit status.
 */
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orb7::cli::run(args);
}
