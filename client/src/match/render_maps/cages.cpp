// update_cage_doors and update_paint_overlay: the cage shaft's doors and lamps by the state of
// their pair, and in paint mode the belts and geysers drawn again over the paint.
#include <optional>

#include "client/src/match/render_maps/cells.hpp"
#include "client/src/match/render_maps/dress.hpp"
#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/cage_queries.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::render_maps {

namespace {

constexpr uint16_t READY = 0, SHUTTING = 1, RIDING = 2, COOLING = 3, BROKEN = 4;
// A door entered through shows the closing frame for the first 8 of its 15 ticks.
constexpr uint16_t CLOSING_UNTIL = 8;
constexpr int32_t PAINT_COLS = 15, PAINT_ROWS = 13;

// The state of the cage pair on a cage cell as its door shows it; none when no pair has the cell
// or the cell has turned into a wall.
std::optional<core::CagePieceState> cage_state(const core::GameState& game, int32_t col,
                                               int32_t row) {
    const auto* cages = core::trick_slot<core::CagesState>(game);
    if (cages == nullptr || game.cell_at(col, row).kind() == core::CELL_WALL) return std::nullopt;
    const core::CagePieceState s = core::piece_state_at(*cages, col, row);
    if (s.code == core::NO_CAGE_PIECE) return std::nullopt;
    return s;
}

}  // namespace

// Visibility is settled before anything else, and a door without a state returns at once with its
// old picture. A broken cage keeps the open door but is tinted grey.
void update_cage_doors(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto drawn = inputs::drawing(world);
    if (!drawn) return;
    const core::GameState& game = drawn->game;
    const a::GameAssets* game_assets = &drawn->assets;

    static const er::LinearColor GREY = er::LinearColor::srgb(0.6f, 0.6f, 0.62f, 1.0f);
    world.query<const CageDoor, Sprite, Visibility>().each(
        [&](const CageDoor& piece, Mut<Sprite> sprite, Mut<Visibility> v) {
            const auto s = cage_state(game, piece.col, piece.row);
            show(v, s.has_value());
            if (!s) return;
            // The timer counts down, so a shutting door shows the closing picture from 15 to 8 and
            // the shut one from 7. Riding keeps it shut.
            const bool shut =
                s->code == RIDING || (s->code == SHUTTING && s->timer < CLOSING_UNTIL);
            const uint64_t frame = shut                  ? a::CAGE_DOORS[2]
                                   : s->code == SHUTTING ? a::CAGE_DOORS[1]
                                                         : a::CAGE_DOORS[0];
            sprites::set_sprite_frame(*game_assets, sprite, frame);
            sprite.set_if_neq(&Sprite::color, s->code == BROKEN ? GREY : er::LinearColor::white());
        });

    static const er::LinearColor RED = er::LinearColor::srgb(0.55f, 0.16f, 0.12f, 1.0f);
    static const er::LinearColor GREEN = er::LinearColor::srgb(0.55f, 1.0f, 0.6f, 1.0f);
    static const er::LinearColor AMBER = er::LinearColor::srgb(1.0f, 0.72f, 0.3f, 1.0f);
    world.query<const CageLamp, Sprite, Visibility>().each(
        [&](const CageLamp& piece, Mut<Sprite> sprite, Mut<Visibility> v) {
            const auto s = cage_state(game, piece.col, piece.row);
            // A broken cage has a door but no light, so its lamp is hidden along with those that
            // have no state.
            const bool lit = s && s->code != BROKEN;
            show(v, lit);
            if (!lit) return;
            // Amber is what remains after cooling and ready: the cage is shutting or riding.
            sprite.set_if_neq(&Sprite::color, s->code == COOLING ? RED
                                              : s->code == READY ? GREEN
                                                                 : AMBER);
        });
}

// Runs in every mode. Outside paint mode `paint` is null, no piece counts as painted, and all of
// them are hidden.
void update_paint_overlay(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto drawn = inputs::drawing(world);
    if (!drawn) return;
    const core::GameState& game = drawn->game;
    const a::GameAssets* game_assets = &drawn->assets;
    const auto* paint = std::get_if<core::PaintState>(&game.mode_state);
    const render::ThemeTileSet& set = render::theme_tile_set(core::game_theme(game));
    // At 0.62 opacity the paint underneath still shows through the redrawn tile.
    const er::LinearColor over{1.0f, 1.0f, 1.0f, 0.62f};

    world.query<const OverPaint, Sprite, Transform, Visibility>().each(
        [&](const OverPaint& piece, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const int32_t c = piece.col, r = piece.row;
            // Both axes need checking, because the index alone can't tell a bad column: column -1
            // of row 1 would give 14, the last cell of row 0.
            const bool on_grid = c >= 0 && c < PAINT_COLS && r >= 0 && r < PAINT_ROWS;
            const auto i = static_cast<size_t>(c + PAINT_COLS * r);
            const bool painted = paint != nullptr && on_grid && i < paint->painted_cells.size() &&
                                 paint->painted_cells[i].owned == 1;
            // A painted cell whose tile has no variant to draw also gives none, and its piece is
            // hidden below.
            const auto tile =
                painted ? render::floor_tile_variant(game, c, r, set.themed != 0, set.special_floor)
                        : std::nullopt;
            show(v, tile.has_value());
            if (!tile) return;
            sprites::set_sprite_frame(*game_assets, sprite, tile->index);
            sprite.set_if_neq(&Sprite::flip_x, tile->flip_x);
            sprite.set_if_neq(&Sprite::flip_y, tile->flip_y);
            sprite.set_if_neq(&Sprite::color, over);
            // The y is the cell's lower edge, so row 2 stands at -48. The depth of 1.2 puts the
            // tile over the paint.
            place(t, centre_x(c), -16.0f * static_cast<float>(r + 1), 1.2f);
        });
}

}  // namespace dunavrel_client::render_maps
