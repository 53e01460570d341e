// What a fuzz target checks beyond the sanitizers: a broken property stops the run as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(cond, what)                                                         \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            std::fprintf(stderr, "property broken at %s:%d: %s\n", __FILE__, __LINE__, \
                         std::string_view(what).data());                               \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

namespace dunavrel_fuzz {

inline std::string_view text_of(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace dunavrel_fuzz
