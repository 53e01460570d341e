// Warning tiles: around each local viewer who carries the canary, the cells that a pending
// blast will reach are overlaid in orange, stronger as the blast draws near.
#include <algorithm>
#include <cmath>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/markers.hpp"
#include "core/src/rules/danger_map.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// In depth this sits just under the campaign's flat shadows at 2.5 and its water splashes at 2.6.
constexpr float WARN_Z = 2.4f;
constexpr float REMOTE_ALPHA = 0.65f;
// A danger of 150 ticks or more counts as equally far, so it gets the faintest tint.
constexpr uint16_t FAR_TICKS = 150;

}  // namespace

// The overlay fades linearly with the ticks left: 0 gives 0.95, 75 gives 0.65, and 150 or more
// gives 0.35. DANGER_REMOTE is a marker and not a tick count, so it must be tested before the
// arithmetic.
float warn_alpha(uint16_t danger) {
    if (danger == core::DANGER_REMOTE) return REMOTE_ALPHA;
    const float near =
        static_cast<float>(std::min(danger, FAR_TICKS)) / static_cast<float>(FAR_TICKS);
    return 0.35f + 0.6f * (1.0f - near);
}

void sync_warn_tiles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;

    // The list is kept between runs, so it is emptied before this frame's viewers go in.
    auto& viewers = ctx.local<std::vector<std::array<int32_t, 2>>>();
    viewers.clear();
    const auto add_viewer = [&](size_t i) {
        if (i >= game.players.size()) return;
        const core::PlayerState& p = game.players[i];
        if (p.alive && p.canary != 0) viewers.push_back({core::cell_of(p.x), core::cell_of(p.y)});
    };
    // Online only the player's own seat is warned. Otherwise the local players take the first
    // indices of the game's player list.
    if (match->online) {
        add_viewer(match->online->seat);
    } else {
        for (size_t i = 0; i < match->local_players.size(); ++i) add_viewer(i);
    }
    // The danger map is the frame's one costly call: only with sticks on the arena and someone
    // to warn.
    std::vector<uint16_t> danger;
    // When this is skipped the map stays empty, which the tile loop reads as no danger anywhere,
    // so every tile is hidden.
    if (!game.dynamite.empty() && !viewers.empty()) danger = core::danger_map(game);

    const auto scroll = inputs::view_scroll(world);
    // Each tile keeps a fixed offset from the view's cell, so the same pool covers other cells as
    // the view scrolls.
    const int32_t vx = saturate_cell(scroll[0]), vy = saturate_cell(scroll[1]);
    world.query<const Slot, Sprite, Transform, Visibility>().with<WarnTile>().each(
        [&](const Slot& slot, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const int32_t cx = vx + slot.dx, cy = vy + slot.dy;
            // The larger of the two axis distances makes the reach a square: a cell 2 across and 3
            // down is at distance 3.
            const bool near = std::any_of(viewers.begin(), viewers.end(), [&](const auto& u) {
                return std::max(std::abs(u[0] - cx), std::abs(u[1] - cy)) <= WARN_REACH;
            });
            uint16_t d = core::DANGER_NONE;
            // Both the empty test and the grid test must come before the index, since the view can
            // extend past the arena.
            if (near && !danger.empty() && game.in_grid(cx, cy))
                d = danger[core::cell_index(cx, cy, game.width)];
            if (d == core::DANGER_NONE) {
                v.set_if_neq(Visibility::Hidden);
                return;
            }
            v.set_if_neq(Visibility::Inherited);
            // The point is the middle of the cell's bottom edge: cell (3, 2) gives x 56 and y -48.
            const engine::transform::Vec3 at{static_cast<float>(cx * 16 + 8),
                                             -static_cast<float>((cy + 1) * 16), WARN_Z};
            // Comparing through get() first means a tile that has not moved is not written; the
            // colour below follows the same rule.
            if (!(t.get().translation == at)) t->translation = at;
            const er::LinearColor c = er::LinearColor::srgb(1.0f, 0.56f, 0.22f, warn_alpha(d));
            if (!(sprite.get().color == c)) sprite->color = c;
        });
}

}  // namespace dunavrel_client::render
