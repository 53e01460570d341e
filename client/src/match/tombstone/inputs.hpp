// What the tombstones read of other modules: the atlas, the running match, the render set they
// order after, and the worn looks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::tombstone {

using sprites::Sprite;

namespace inputs {

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// The worn tombstone looks of the match by player slot (catalogue rows), as the looks module
// keeps them; nobody wears one without its record.
inline std::vector<std::optional<uint16_t>> worn_tombstones(const dunavrel_engine::World& world) {
    const auto* worn = world.get_resource<looks::Worn>();
    const looks::WornKind* stones =
        worn != nullptr ? looks::worn_kind(*worn, dunavrel_protocol::TOMBSTONE) : nullptr;
    if (stones == nullptr) return {};
    return {stones->by_player.begin(), stones->by_player.end()};
}

// The picture number of a cosmetic within its kind, by catalogue row.
inline uint16_t cosmetic_variant(uint16_t catalogue_index) {
    return dunavrel_protocol::kind_slot(catalogue_index);
}
inline constexpr uint16_t COSMETIC_ROWS = dunavrel_protocol::COSMETIC_COUNT;

}  // namespace inputs
}  // namespace dunavrel_client::tombstone
