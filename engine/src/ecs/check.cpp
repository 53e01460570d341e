// The failure path of the engine's invariant check.
#include "engine/src/ecs/check.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine::detail {

void check_failed(const char* file, int line, const std::string& what) {
    const auto log = logger("dunavrel_engine::ecs");
    log->critical("invariant broken at {}:{}: {}", file, line, what);
    log->flush();
    // The log may go to stdout or a file; an abort should always say why on stderr.
    std::fprintf(stderr, "dunavrel_engine: invariant broken at %s:%d: %s\n", file, line,
                 what.c_str());
    std::abort();
}

void check_failed(const char* file, int line, fmt::string_view format, fmt::format_args args) {
    check_failed(file, line, fmt::vformat(format, args));
}

}  // namespace dunavrel_engine::detail
