// What the tombstones read of other modules: the atlas, the running match, the render set they
// order after, and the worn looks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "client/src/common/common.hpp"
#include "client/src/render/render.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/sprites/sprites.hpp"
#include "core/src/game.hpp"

namespace dunavrel_client::tombstone {

using sprites::Sprite;

namespace inputs {

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// The catalogue rows of the four tombstone looks, by cosmetic id.
inline constexpr std::array<std::string_view, 4> TOMBSTONE_IDS = {
    "lapide_capacete", "lapide_picareta", "lapide_cristal", "lapide_fantasma"};
inline constexpr uint16_t FIRST_TOMBSTONE_ROW = 87;

// The worn tombstone looks of the match by player slot (catalogue rows). The looks module does
// not exist yet: the match's local players wear the tombstone the settings name, nobody else
// wears one.
inline std::vector<std::optional<uint16_t>> worn_tombstones(const dunavrel_engine::World& world) {
    std::vector<std::optional<uint16_t>> worn;
    const auto* s = world.get_resource<settings::Settings>();
    const auto* match = world.get_resource<session::Match>();
    if (s == nullptr || match == nullptr || !s->looks.tombstone) return worn;
    std::optional<uint16_t> row;
    for (size_t k = 0; k < TOMBSTONE_IDS.size(); ++k)
        if (*s->looks.tombstone == TOMBSTONE_IDS[k])
            row = static_cast<uint16_t>(FIRST_TOMBSTONE_ROW + k);
    if (!row) return worn;
    for (const uint8_t slot : match->local_players) {
        if (worn.size() <= slot) worn.resize(size_t{slot} + 1);
        worn[slot] = row;
    }
    return worn;
}

// The picture number of a cosmetic within its kind, by catalogue row. The protocol's catalogue
// is not built yet: the tombstone rows 87 to 90 are the four stones in order, the rest 0.
inline uint16_t cosmetic_variant(uint16_t catalogue_index) {
    if (catalogue_index >= FIRST_TOMBSTONE_ROW && catalogue_index < FIRST_TOMBSTONE_ROW + 4)
        return static_cast<uint16_t>(catalogue_index - FIRST_TOMBSTONE_ROW);
    return 0;
}
inline constexpr uint16_t COSMETIC_ROWS = 106;

}  // namespace inputs
}  // namespace dunavrel_client::tombstone
