// What the maps cache reads of other modules: the link's reading and registering of map texts.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "client/src/link/net/net.hpp"

namespace dunavrel_client::maps_cache::inputs {

inline std::optional<dunavrel_core::CustomMap> build_map(std::string_view text) {
    return net::build_server_map(text);
}
inline const dunavrel_core::CustomMap* register_map(dunavrel_engine::World& world,
                                                    dunavrel_core::CustomMap map) {
    return net::register_server_map(world, std::move(map));
}

}  // namespace dunavrel_client::maps_cache::inputs
