// What the net module reads of the engine: its two loggers.
#pragma once

#include <memory>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::net {

inline std::shared_ptr<spdlog::logger> net_log() {
    return dunavrel_engine::logger("dunavrel_client::net");
}
inline std::shared_ptr<spdlog::logger> transport_log() {
    return dunavrel_engine::logger("dunavrel_client::net::transport");
}

}  // namespace dunavrel_client::net
