// What the arena pictures read of other modules: the atlas tables and embedded pages, the cell
// pictures and tile sets the arena renderer shares, the battle-royale regions, the modes'
// default rules, the thumbnails the painter also paints, and the core's match and maps.
#pragma once

#include <cstdint>
#include <memory>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::arena_picture::inputs {

// The sprites the painter stamps beside the cell pictures.
inline constexpr uint64_t SHADOW = assets::BLOB_SHADOWS[0];     // 18
inline constexpr uint64_t RING = assets::RING[0];               // 9724
inline constexpr uint64_t CART = assets::TROLLEYS[0];           // 2432
inline constexpr uint64_t CAGE = assets::CAGE_DOORS[0];         // 2434
inline constexpr uint64_t CAGE_LAMP = assets::SPARK_STREAK[0];  // 118
inline constexpr uint64_t SUPPORT = assets::SUPPORT[0];         // 2459
inline constexpr uint64_t SKIN_SHEETS = assets::SKINS[0];       // 4963
inline constexpr uint64_t SHEET_FRAMES = assets::SKIN_FRAMES;   // 68 frames a sheet
// The miners' layers by race.
inline constexpr size_t RACES = assets::MINER_RACES;
inline constexpr const auto& RACE_BACKS = assets::RACE_BACKS;
inline constexpr const auto& RACE_BODIES = assets::RACE_BODIES;
inline constexpr const auto& RACE_OUTFITS = assets::RACE_OUTFITS;
inline constexpr const auto& RACE_FACES = assets::RACE_FACES;
inline constexpr const auto& RACE_HATS = assets::RACE_HATS;
// The campaign's exits: the hatch shut and opening, the alternative exit, the lift.
inline constexpr uint64_t HATCH_SHUT = 2664, HATCH_OPEN = 2665, ALT_EXIT = 2668;
inline constexpr uint64_t LIFT_WAITING = 2786, LIFT_COMING = 2787, LIFT_HERE = 2793;

struct SpritePlace {
    uint32_t page = 0;
    assets::SpriteRect rect{};
};
[[nodiscard]] inline bool sprite_stampable(uint64_t index) {
    return index < assets::SPRITE_COUNT;
}
[[nodiscard]] inline SpritePlace sprite_place(uint64_t index) {
    return {assets::SPRITE_TABLE[index].page, assets::SPRITE_RECTS[index]};
}
// The page's pixel density: 1, or 0.5 for the pages drawn at twice the density.
[[nodiscard]] inline float page_scale(uint32_t page) {
    return page < assets::ATLAS_SHEETS.size() ? assets::ATLAS_SHEETS[page].scale : 1.0f;
}

[[nodiscard]] inline dunavrel_core::Rules default_rules(dunavrel_core::Mode mode) {
    return session::default_rules_for(mode);
}

// The custom map of that identity among those the program knows; none when unknown.
[[nodiscard]] inline std::shared_ptr<const dunavrel_core::CustomMap> custom_map(
    const dunavrel_engine::World& world, const dunavrel_core::MapId& id) {
    return session::known_maps(world).share(id);
}

[[nodiscard]] inline std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::arena_picture");
}

}  // namespace dunavrel_client::arena_picture::inputs
