/*
 * Prints the failed check with the input's size to stderr, then aborts the process.
 */
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace orb7::fuzz {

[[noreturn]] inline void fail(const char* what, std::size_t size) {
    std::fprintf(stderr, "%s (input of %zu bytes)\n", what, size);
    std::abort();
}

}  // namespace orb7::fuzz
