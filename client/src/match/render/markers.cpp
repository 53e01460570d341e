// Three small marker layers: the dust over the cells of the coming gold drop, the crack over a
// block being dug, and the blinking marker where a dead player comes back.
#include <algorithm>
#include <variant>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/markers.hpp"
#include "client/src/match/render/player_colours.hpp"
#include "client/src/match/render/poses.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// Picks pictures, places and visibility for three pools of ready-made sprites; the code here
// spawns and removes none. The small picture and tint functions are pure, and the three sync
// functions feed them from the running match. Each sync function looks up the match and the assets
// first and leaves its sprites untouched if either is missing. Otherwise it visits each sprite of
// its kind, hides it when its cell or player has nothing to show, and else sets picture and
// position through cell_base.
constexpr float DUST_Z = 20.0f;
constexpr float MARKER_Z = 3.0f;
constexpr uint16_t CRACK_STAGE_TICKS = 15;
// The marker blinks every 6 steps, every 3 in the last 20 ticks.
constexpr uint16_t LAST_TICKS = 20;

// Gives the middle of the cell's bottom edge. Rows count downwards while y grows upwards, hence
// the minus: column 2, row 3 gives x 40, y -64.
engine::transform::Vec3 cell_base(int32_t c, int32_t r, float z) {
    return {static_cast<float>(16 * c + 8), -static_cast<float>(16 * (r + 1)), z};
}

}  // namespace

// Up to 60 ticks are split into three stages. Dividing by 61 keeps the index at 2 or less: 40
// ticks left gives 3 * 20 / 61 = 0, 39 gives 1, 19 gives 2, and 0 gives 180 / 61 = 2.
uint64_t dust_picture(uint32_t ticks_left) {
    const uint32_t v = ticks_left > 60 ? 0 : 60 - ticks_left;
    return assets::COLLAPSE_DUST[3 * v / 61];
}

// Counters 0-14 give the first picture, 15-29 the second, and from 30 on the last one holds
// however long the digging takes.
uint64_t crack_picture(uint16_t counter) {
    return assets::CRACK[std::min<uint32_t>(counter / CRACK_STAGE_TICKS, 2)];
}

// The phase comes from the match step alone, so markers with the same period blink together. At
// step 20 the long period gives 20 / 6 = 3, picture 1, and the short one 20 / 3 = 6, picture 0.
uint64_t respawn_picture(uint32_t step, uint16_t countdown) {
    const uint32_t period = countdown >= LAST_TICKS ? 6 : 3;
    return assets::MARKER[(step / period) % 2];
}

std::array<float, 3> respawn_tint(const std::array<float, 3>& colour) {
    return {0.2f * colour[0] + 0.8f, 0.2f * colour[1] + 0.8f, 0.2f * colour[2] + 0.8f};
}

// The dust sprites are a numbered pool: number n marks the n-th target. Outside gold rush the list
// is empty, which hides them all.
void sync_dust(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    if (match == nullptr || game_assets == nullptr) return;
    const core::GameState& game = match->game;
    const auto* gold = std::get_if<core::GoldRushState>(&game.mode_state);
    const std::vector<core::CellXY> none;
    const std::vector<core::CellXY>& cells = gold != nullptr ? gold->cave_in_targets : none;
    // Only a starting value: with no targets each sprite hides before it reads the picture.
    uint64_t picture = assets::COLLAPSE_DUST.last();
    if (!cells.empty())
        picture = dust_picture(gold->next_cave_in > game.tick ? gold->next_cave_in - game.tick : 0);
    world.query<const DustSprite, Sprite, Transform, Visibility>().each(
        [&](const DustSprite& d, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            if (d.number >= cells.size()) return show(v, false);
            const core::CellXY cell = cells[d.number];
            sprites::set_sprite_frame(*game_assets, sprite, picture);
            t->translation = cell_base(cell.x, cell.y, DUST_Z);
            show(v, true);
        });
}

void sync_cracks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    if (match == nullptr || game_assets == nullptr) return;
    const core::GameState& game = match->game;
    world.query<const CrackSprite, Sprite, Transform, Visibility>().each(
        [&](const CrackSprite& c, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const core::PlayerState* p =
                c.player < game.players.size() ? &game.players[c.player] : nullptr;
            // The order matters: the cell must exist before it is read, and lie in the grid before
            // cell_at looks it up. The crate test hides the crack once the block is gone, even if
            // the dig counter still stands.
            if (p == nullptr || !p->alive || p->dig_ticks == 0 || !p->dig_cell ||
                !game.in_grid(p->dig_cell->x, p->dig_cell->y) ||
                game.cell_at(p->dig_cell->x, p->dig_cell->y).kind() != core::CELL_CRATE)
                return show(v, false);
            const int32_t col = p->dig_cell->x, row = p->dig_cell->y;
            show(v, true);
            sprites::set_sprite_frame(*game_assets, sprite, crack_picture(p->dig_ticks));
            // Just in front of the block it marks.
            const float z = 10.0f + (16.0f * static_cast<float>(row + 1) + 0.5f) / 8192.0f;
            // Lower rows get a larger depth, 16 / 8192 a row, and the 0.5 puts the crack a
            // fraction ahead within its row. Row 3 gives 10 + 64.5 / 8192, about 10.0079.
            const engine::transform::Vec3 at = cell_base(col, row, z);
            if (!(t.get().translation == at)) t->translation = at;
        });
}

void sync_respawn_markers(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    if (match == nullptr || game_assets == nullptr) return;
    const core::GameState& game = match->game;
    world.query<const RespawnMarker, Sprite, Transform, Visibility>().each(
        [&](const RespawnMarker& m, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const core::PlayerState* p =
                m.player < game.players.size() ? &game.players[m.player] : nullptr;
            // Passing this test also proves the player index valid for the colour lookup below.
            if (p == nullptr || p->alive || !p->respawn_cell) return show(v, false);
            sprites::set_sprite_frame(*game_assets, sprite,
                                      respawn_picture(game.steps, p->respawn_ticks));
            const auto tint = respawn_tint(PLAYER_COLOURS[player_colour_row(game, m.player)]);
            sprite->color = er::LinearColor::srgb(tint[0], tint[1], tint[2], 1.0f);
            t->translation = cell_base(p->respawn_cell->x, p->respawn_cell->y, MARKER_Z);
            show(v, true);
        });
}

}  // namespace dunavrel_client::render
