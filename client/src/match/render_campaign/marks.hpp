// What the campaign's floor markers share: a marker's picture and place, the fill of a pool
// from what each slot shows, cell points and the three-stage countdown.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/match/render_campaign/draw.hpp"

namespace dunavrel_client::render_campaign::marks {

// What one pool slot shows: a picture (none keeps the pool's own) at a place, and for the foe
// marks a tint.
struct MarkRecord {
    std::optional<uint64_t> sprite;
    dunavrel_engine::transform::Vec3 at{};
    std::optional<dunavrel_engine::render::LinearColor> colour;
};

// The foot of a cell: its centre line, its lower edge (world units, y up).
inline dunavrel_engine::transform::Vec3 cell_foot(int32_t c, int32_t r, float z) {
    return {static_cast<float>(16 * c + 8), -static_cast<float>(16 * (r + 1)), z};
}

// floor((1 - left / max(total, 1)) * stages) in 32-bit floats, clamped to 0 .. stages - 1.
inline uint32_t countdown_stage(uint32_t left, uint32_t total, uint32_t stages = 3) {
    const float share =
        (1.0f - static_cast<float>(left) / static_cast<float>(std::max<uint32_t>(total, 1))) *
        static_cast<float>(stages);
    const float s = std::floor(share);
    if (!(s > 0.0f)) return 0;
    return std::min(static_cast<uint32_t>(s), stages - 1);
}

// An exit of the layout with its exit entry: the alternative one by bit 0 of the entry's value.
struct Exit {
    dunavrel_core::CellXY cell;
    bool alt = false;
    uint8_t value = 0;
};
// The Exit and AltExit cells of the game's layout that carry an exit entry, in row-major order;
// none in battle royale.
std::vector<Exit> layout_exits(const dunavrel_core::GameState& game);

// Every entity of the pool of `Marker`: slot k shows `shown(k)` or is hidden; each part is
// written only when it differs.
template <class Marker, class Shown>
void fill(dunavrel_engine::World& world, const assets::GameAssets& game_assets, Shown&& shown) {
    namespace tf = dunavrel_engine::transform;
    world.query<const Marker, Sprite, tf::Transform, tf::Visibility>().each(
        [&](const Marker& m, dunavrel_engine::Mut<Sprite> sprite,
            dunavrel_engine::Mut<tf::Transform> t, dunavrel_engine::Mut<tf::Visibility> v) {
            const std::optional<MarkRecord> item = shown(m.slot);
            if (!item) return draw::show(v, false);
            if (item->sprite) sprites::set_sprite_frame(game_assets, sprite, *item->sprite);
            if (item->colour) sprite.set_if_neq(&Sprite::color, *item->colour);
            draw::move_to(t, item->at);
            draw::show(v, true);
        });
}

// The same from a list: slot k shows entry k.
template <class Marker>
void fill_list(dunavrel_engine::World& world, const assets::GameAssets& game_assets,
               std::span<const MarkRecord> list) {
    fill<Marker>(world, game_assets, [&](size_t k) -> std::optional<MarkRecord> {
        return k < list.size() ? std::optional<MarkRecord>(list[k]) : std::nullopt;
    });
}

}  // namespace dunavrel_client::render_campaign::marks
