// The engine's one assertion for broken invariants: it logs what broke and aborts.
#pragma once

#include <fmt/format.h>

#include <string>

namespace dunavrel_engine::detail {
[[noreturn]] void check_failed(const char* file, int line, const std::string& what);
}  // namespace dunavrel_engine::detail

// Aborts with a formatted message when `cond` is false. Never used for bad outside input.
#define DUNAVREL_ENGINE_CHECK(cond, ...)                                         \
    do {                                                                         \
        if (!(cond)) [[unlikely]]                                                \
            ::dunavrel_engine::detail::check_failed(__FILE__, __LINE__,          \
                                                    ::fmt::format(__VA_ARGS__)); \
    } while (0)
