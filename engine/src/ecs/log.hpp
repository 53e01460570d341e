// Named loggers of the engine and of every module built on it (one per module path).
#pragma once

#include <spdlog/logger.h>

#include <memory>
#include <string_view>

#include "engine/src/ecs/format.hpp"

namespace dunavrel_engine {

// The logger named `name` (e.g. "dunavrel_client::hud"), created on first use with the sinks and
// level of the default logger. Safe to call from any thread.
std::shared_ptr<spdlog::logger> logger(std::string_view name);

}  // namespace dunavrel_engine
