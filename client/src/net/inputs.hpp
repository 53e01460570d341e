// What the net module reads of the engine and the session: its two loggers, and the session's
// known maps, which the link writes.
#pragma once

#include <memory>

#include "client/src/session/session.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::net {

inline std::shared_ptr<spdlog::logger> net_log() {
    return dunavrel_engine::logger("dunavrel_client::net");
}
inline std::shared_ptr<spdlog::logger> transport_log() {
    return dunavrel_engine::logger("dunavrel_client::net::transport");
}

}  // namespace dunavrel_client::net
