// The core's one assertion for broken invariants: it prints and aborts. Bad input never reaches it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace dunavrel_core::detail {
[[noreturn]] inline void check_failed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "dunavrel_core: invariant broken at %s:%d: %s\n", file, line, what);
    std::abort();
}
}  // namespace dunavrel_core::detail

#define DUNAVREL_CHECK(cond, what)                                                      \
    do {                                                                                \
        if (!(cond)) ::dunavrel_core::detail::check_failed((what), __FILE__, __LINE__); \
    } while (0)
