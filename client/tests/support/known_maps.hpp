// The client tests' known custom maps: a table of the maps a test builds, handed to the rules or
// put in a world where the link puts the maps the server sends.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::testing {

// A table holding those maps.
inline std::shared_ptr<const dunavrel_core::CustomMapSet> map_table(
    std::vector<dunavrel_core::CustomMap> maps) {
    auto table = std::make_shared<dunavrel_core::CustomMapSet>();
    for (dunavrel_core::CustomMap& map : maps) (void)table->add(std::move(map));
    return table;
}

// Makes those maps the ones the world knows.
inline void know_maps(dunavrel_engine::World& world, std::vector<dunavrel_core::CustomMap> maps) {
    world.insert_resource(net::KnownMaps{map_table(std::move(maps))});
}

}  // namespace dunavrel_client::testing
