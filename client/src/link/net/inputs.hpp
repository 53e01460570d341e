// What the net module reads of the engine and the core: its two loggers and the fingerprint of
// the program's campaign data.
#pragma once

#include <memory>

#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::net {

inline std::shared_ptr<spdlog::logger> net_log() {
    return dunavrel_engine::logger("dunavrel_client::net");
}
inline std::shared_ptr<spdlog::logger> transport_log() {
    return dunavrel_engine::logger("dunavrel_client::net::transport");
}

// The campaign data this client plays, as the server's campaign states name theirs.
inline uint64_t campaign_fingerprint() {
    return dunavrel_core::campaign_catalog().data_fingerprint;
}

}  // namespace dunavrel_client::net
