// What the maps cache reads of other modules: the link's reading and registering of map texts.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "client/src/net/net.hpp"
#include "client/src/session/session.hpp"

namespace dunavrel_client::maps_cache::inputs {

inline std::optional<dunavrel_core::CustomMap> build_map(std::string_view text) {
    return net::build_server_map(text);
}
inline const dunavrel_core::CustomMap* register_map(dunavrel_engine::World& world,
                                                    dunavrel_core::CustomMap map) {
    return net::register_server_map(world, std::move(map));
}

// The session marks a custom map played through this when its match starts.
inline void write_mark_played(dunavrel_engine::App& app,
                              void (*run)(dunavrel_engine::World&, const dunavrel_core::MapId&,
                                          uint64_t)) {
    app.insert_resource(session::MarkCachedMapPlayed{run});
}

}  // namespace dunavrel_client::maps_cache::inputs
