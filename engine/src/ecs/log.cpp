// Creation of named loggers that share the default logger's sinks.
#include "engine/src/ecs/log.hpp"

#include <spdlog/spdlog.h>

#include <mutex>
#include <string>

namespace dunavrel_engine {

std::shared_ptr<spdlog::logger> logger(std::string_view name) {
    static std::mutex mutex;
    const std::string key(name);
    // The lock makes "look up, else create and register" one step for worker threads.
    std::lock_guard lock(mutex);
    if (auto existing = spdlog::get(key)) return existing;
    const auto fallback = spdlog::default_logger();
    auto created =
        std::make_shared<spdlog::logger>(key, fallback->sinks().begin(), fallback->sinks().end());
    created->set_level(fallback->level());
    spdlog::register_logger(created);
    return created;
}

}  // namespace dunavrel_engine
