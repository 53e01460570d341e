// A resource that the systems and observers of a test append lines to, to show what ran when.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine::test_support {

struct Log {
    std::vector<std::string> lines;
};

inline void note(SystemCtx& ctx, std::string line) {
    ctx.world().resource_mut<Log>()->lines.push_back(std::move(line));
}

}  // namespace dunavrel_engine::test_support
