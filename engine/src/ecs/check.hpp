// The engine's one assertion for broken invariants: it logs what broke and aborts.
#pragma once

#include <string>

#include "engine/src/ecs/format.hpp"

namespace dunavrel_engine::detail {
[[noreturn]] void check_failed(const char* file, int line, const std::string& what);
[[noreturn]] void check_failed(const char* file, int line, fmt::string_view format,
                               fmt::format_args args);

// The message is formatted out of line, so a check costs its caller a test and a call.
template <class... Args>
[[noreturn, gnu::cold, gnu::noinline]] void check_failed_format(const char* file, int line,
                                                                fmt::format_string<Args...> format,
                                                                Args&&... args) {
    check_failed(file, line, format, fmt::make_format_args(args...));
}
}  // namespace dunavrel_engine::detail

// Aborts with a formatted message when `cond` is false. Never used for bad outside input.
#define DUNAVREL_ENGINE_CHECK(cond, ...)                                                     \
    do {                                                                                     \
        if (!(cond)) [[unlikely]]                                                            \
            ::dunavrel_engine::detail::check_failed_format(__FILE__, __LINE__, __VA_ARGS__); \
    } while (0)
