// Paint tiles in the team colours, and the gas of battle royale and escape levels from the view
// pool's gas tiles and puffs.
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/render.hpp"
#include "core/src/campaign/escape_gas.hpp"
#include "core/src/modes/br_zone.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

// The scale starts at 1.28 when a tile changes and eases out to 1 over 0.14 seconds, fastest at
// first: halfway, at 0.07 seconds, u is 0.5 and the result is 1.28 - 0.28 * 0.75 = 1.07. The clamp
// holds it at 1 for any later time.
float paint_pop_scale(float seconds) {
    const float u = std::clamp(seconds / 0.14f, 0.0f, 1.0f);
    return 1.28f - 0.28f * (1.0f - (1.0f - u) * (1.0f - u));
}

// Compares each pooled tile with the match's paint cell at its column and row, and rewrites the
// tile when the cell was painted, repainted or cleared. In a mode without paint `paint` is null,
// so the tiles take the hiding branch. Without a running match they are left as they were.
void sync_paint_tiles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const float now = engine::secs_f32(world.resource<engine::RealTime>().elapsed);
    const auto* paint = std::get_if<core::PaintState>(&match->game.mode_state);
    world.query<PaintTile, Sprite, Transform, Visibility>().each(
        [&](Mut<PaintTile> tile, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const PaintTile& cur = tile.get();
            const core::PaintCell* cell = nullptr;
            if (paint != nullptr && cur.col >= 0 && cur.col < PAINT_COLS && cur.row >= 0 &&
                cur.row < PAINT_ROWS) {
                // Cells are stored row by row, so row 2, column 3 is entry 2 * PAINT_COLS + 3. The
                // size test also covers a cell list shorter than the board.
                const size_t i = static_cast<size_t>(cur.row * PAINT_COLS + cur.col);
                if (i < paint->painted_cells.size() && paint->painted_cells[i].owned == 1)
                    cell = &paint->painted_cells[i];
            }
            if (cell != nullptr) {
                // A first coat or a change of team restarts the pop; a cell that keeps its colour
                // must not touch changed_at, or the tile would stay at its largest scale.
                if (!cur.painted || cur.team != cell->colour) {
                    PaintTile& w = *tile;
                    w.painted = true;
                    // The raw colour is stored, while the table lookup below caps it at row 3.
                    // Storing the capped value would make a colour of 5 differ from the tile on
                    // every frame and restart the pop each time.
                    w.team = cell->colour;
                    w.changed_at = now;
                    const auto& rgb = TEAM_PAINT[std::min<size_t>(cell->colour, 3)];
                    sprite->color = er::LinearColor::srgb(rgb[0], rgb[1], rgb[2], PAINT_ALPHA);
                }
                v.set_if_neq(Visibility::Inherited);
            } else {
                if (cur.painted) {
                    tile->painted = false;
                    tile->changed_at = now;
                }
                v.set_if_neq(Visibility::Hidden);
            }
            // changed_at is read again after the writes above, so a tile painted in this frame
            // already starts at 1.28. Once the pop is over the result stays the same float, and
            // the exact comparison below stops the writes.
            const float s = paint_pop_scale(now - tile.get().changed_at);
            if (t.get().scale.x != s) t->scale = {s, s, 1.0f};
        });
}

namespace {

constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;

// This setter and the three after it read through get() and write through the arrow just when the
// value differs, so a resting tile's component is not written each frame.
void set_translation(Mut<Transform>& t, float x, float y, float z) {
    const er::Vec3 want{x, y, z};
    if (!(t.get().translation == want)) t->translation = want;
}

void set_rotation(Mut<Transform>& t, float angle) {
    if (t.get().rotation != angle) t->rotation = angle;
}

// Replaces the whole colour with white at the given alpha, so no earlier tint survives.
void set_alpha(Mut<Sprite>& s, float alpha) {
    const er::LinearColor want{1.0f, 1.0f, 1.0f, alpha};
    if (!(s.get().color == want)) s->color = want;
}

void set_flip(Mut<Sprite>& s, bool flip) {
    if (s.get().flip_x != flip) s->flip_x = flip;
}

// zone_place sets at most one of the two flags; with both false the cell gets the deep gas
// picture. The rotation is in radians.
struct GasPicture {
    bool corner = false;
    bool edge = false;
    float rotation = 0.0f;
};

// The picture of a zone-gassed cell by its place around the zone.
GasPicture zone_place(const core::ZoneRect& z, int32_t col, int32_t row) {
    // A zone without any area has no border to draw, so all cells take deep gas.
    if (z.w < 1 || z.h < 1) return {};
    // The last column and row inside the zone, inclusive: x 3 with width 5 gives x1 = 7, so the
    // border ring lies in columns 2 and 8.
    const int32_t x1 = z.x + z.w - 1, y1 = z.y + z.h - 1;
    // The unrotated pictures belong to the zone's left side and top left corner; the other sides
    // and corners turn the same art by quarter or half turns.
    if (col == z.x - 1) {
        if (row == z.y - 1) return {true, false, 0.0f};
        if (row == y1 + 1) return {true, false, HALF_PI};
        if (row >= z.y && row <= y1) return {false, true, 0.0f};
    }
    if (col == x1 + 1) {
        if (row == z.y - 1) return {true, false, -HALF_PI};
        if (row == y1 + 1) return {true, false, 2.0f * HALF_PI};
        if (row >= z.y && row <= y1) return {false, true, 2.0f * HALF_PI};
    }
    if (col >= z.x && col <= x1) {
        if (row == z.y - 1) return {false, true, -HALF_PI};
        if (row == y1 + 1) return {false, true, HALF_PI};
    }
    // Reached by cells two or more steps outside the zone, which are plain deep gas, and by cells
    // inside it, which the caller does not ask about.
    return {};
}

}  // namespace

// Works out which cells hold gas from the battle royale zone or the escape front, then lays the
// pooled tiles and puffs over the cells in view. The pools belong to the view and not to the map,
// so a sprite may stand for a different cell after each scroll and has to have its picture, flip
// and turn set afresh.
void sync_gas_tiles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const assets::GameAssets* game_assets = world.get_resource<assets::GameAssets>();
    if (match == nullptr || game_assets == nullptr) return;
    const core::GameState& game = match->game;
    const float t = engine::secs_f32(world.resource<engine::RealTime>().elapsed);
    const float frames = t * 4.5f;
    // Converting a float outside the integer's range is undefined, so zero, negative and NaN
    // values become 0 and values from 4.0e9 up become the largest count. At 4.5 frames a second
    // the four-frame cycle lasts about 0.9 seconds.
    const uint32_t ticks =
        frames > 0.0f ? (frames < 4.0e9f ? static_cast<uint32_t>(frames) : UINT32_MAX) : 0u;
    const uint32_t phase = ticks % 4;

    const auto* br = std::get_if<core::BattleRoyaleState>(&game.mode_state);
    const std::optional<core::EscapeFront> found = core::escape_front(game);
    // The default front lets the code below read its columns and side without testing the
    // optional; `escape` is what tells whether they count.
    const core::EscapeFront front = found.value_or(core::EscapeFront{});
    const bool escape = found.has_value() && front.columns >= 1;
    // With neither kind of gas both pools have to be hidden here, because the loops that would
    // hide single tiles are skipped.
    if (br == nullptr && !escape) {
        world.query<Visibility>().with<GasTile>().each([](Mut<Visibility> v) { show(v, false); });
        world.query<Visibility>().with<GasPuffTile>().without<GasTile>().each(
            [](Mut<Visibility> v) { show(v, false); });
        return;
    }
    const core::ZoneRect z = br != nullptr ? core::zone_rect_at(game, game.tick) : core::ZoneRect{};
    const auto scroll = inputs::view_scroll(world);
    // Rounds down and not towards zero, so a scroll of -8 gives cell -1; truncation would give 0
    // and shift the tiles by a cell. Each slot's offset is then added to this corner cell.
    const auto vx = static_cast<int32_t>(std::floor(scroll[0] / 16.0f));
    const auto vy = static_cast<int32_t>(std::floor(scroll[1] / 16.0f));
    const int32_t n = front.columns;
    const bool from_right = front.side == 1;
    // The front covers the outermost n columns of its side: with width 20 and n 3, columns 0 to 2
    // from the left or 17 to 19 from the right.
    const auto escape_gassed = [&](int32_t col) {
        return escape && (from_right ? col >= game.width - n : col < n);
    };
    // A zone of zero width or height leaves all cells outside, which matches zone_place giving
    // deep gas for it.
    const auto outside_zone = [&](int32_t col, int32_t row) {
        return col < z.x || row < z.y || col > z.x + z.w - 1 || row > z.y + z.h - 1;
    };

    world.query<const Slot, Sprite, Transform, Visibility>().with<GasTile>().each(
        [&](const Slot& slot, Mut<Sprite> sprite, Mut<Transform> tr, Mut<Visibility> v) {
            const int32_t col = vx + slot.dx, row = vy + slot.dy;
            const bool in = game.in_grid(col, row);
            const bool by_escape = in && escape_gassed(col);
            // Escape gas wins where both would apply, so a cell gets one picture.
            const bool by_zone = in && !by_escape && br != nullptr && outside_zone(col, row);
            show(v, by_escape || by_zone);
            if (!by_escape && !by_zone) return;
            // The centre of a 16 unit cell, with y negated because rows count downwards: column 2,
            // row 3 lands at (40, -56).
            set_translation(tr, static_cast<float>(col * 16 + 8), -static_cast<float>(row * 16 + 8),
                            21.0f);
            if (by_escape) {
                // The tile may still hold a turn from a zone border, so it is set upright first.
                set_rotation(tr, 0.0f);
                // The front picture goes on the innermost gassed column: with width 20 and n 3,
                // column 2 from the left or 17 from the right, where it is mirrored.
                const bool on_front = col == (from_right ? game.width - n : n - 1);
                sprites::set_sprite_frame(
                    *game_assets, sprite,
                    on_front ? assets::GAS_FRONTS[phase] : assets::DEEP_GAS[phase]);
                set_flip(sprite, on_front && from_right);
                set_alpha(sprite, on_front ? 0.94f : 0.86f);
                return;
            }
            const GasPicture p = zone_place(z, col, row);
            set_flip(sprite, false);
            set_rotation(tr, p.rotation);
            sprites::set_sprite_frame(*game_assets, sprite,
                                      p.corner ? assets::GAS_CORNERS[phase]
                                      : p.edge ? assets::GAS_FRONTS[phase]
                                               : assets::DEEP_GAS[phase]);
            set_alpha(sprite, p.corner || p.edge ? 0.94f : 0.86f);
        });

    world.query<const Slot, Sprite, Transform, Visibility>()
        .with<GasPuffTile>()
        .without<GasTile>()
        .each([&](const Slot& slot, Mut<Sprite> sprite, Mut<Transform> tr, Mut<Visibility> v) {
            const int32_t col = vx + slot.dx, row = vy + slot.dy;
            if (!game.in_grid(col, row)) return show(v, false);
            // The hash depends on the cell alone, so the same cells keep their puffs, with the
            // same look, while the view scrolls.
            const uint32_t hash = cell_hash(col, row);
            if (hash % 3 != 0) return show(v, false);
            int32_t d = 0;
            if (escape) {
                if (!escape_gassed(col)) return show(v, false);
                // The depth into the gas counts from 0 at the front column: with width 20 and n 3
                // from the right, column 17 gives 0 and column 19 gives 2.
                d = from_right ? col + n - game.width : n - 1 - col;
            } else if (br != nullptr) {
                const int32_t x1 = z.x + z.w - 1, y1 = z.y + z.h - 1;
                // The larger of the distances past the zone's sides: 1 on the border ring, 2 just
                // beyond it, and zero or less inside the zone.
                d = std::max(std::max(z.x - col, col - x1), std::max(z.y - row, row - y1));
            } else {
                return show(v, false);
            }
            // Keeps puffs off the front pictures. For the zone that skips the border ring; for an
            // escape front, which counts from 0, it skips the front column and the one behind it.
            if (d < 2) return show(v, false);
            show(v, true);
            // The puff's own jitter, drift, size and turn, all from the cell hash.
            uint32_t h = (static_cast<uint32_t>(col) * 0x9E3779B1u) ^
                         (static_cast<uint32_t>(row) * 0x85EBCA77u);
            h ^= h >> 15;
            const uint32_t m = h * 0x2C1B3C6Du;
            const float phi =
                static_cast<float>(hash & 255) * 2.0f * std::numbers::pi_v<float> / 256.0f;
            // A byte of the hash becomes an offset of at most 4.4 units either way from the cell's
            // centre.
            const float jx =
                (static_cast<float>((hash >> 8) & 255) / 255.0f - 0.5f) * 16.0f * 0.55f;
            const float jy =
                (static_cast<float>((hash >> 16) & 255) / 255.0f - 0.5f) * 16.0f * 0.55f;
            // The two axes swing at different rates, about 15 seconds for x and 11 for y, so the
            // puff wanders and does not retrace one small loop.
            const float x =
                static_cast<float>(col * 16 + 8) + jx + 2.4f * std::cos(1.7f * phi + 0.42f * t);
            const float y =
                -static_cast<float>(row * 16 + 8) + jy + 2.0f * std::sin(0.55f * t + phi);
            tr->translation = {x, y, 21.1f};
            // Six bits of the second hash spread the size from 1.85 to 2.7.
            const float s = 1.85f + 0.85f * static_cast<float>((m >> 24) & 63) / 63.0f;
            if (std::fabs(tr.get().scale.x - s) > 0.0001f) tr->scale = {s, s, 1.0f};
            tr->rotation = (hash & 1) != 0 ? -0.11f * t + phi : 0.11f * t + phi;
            // Adding the hash starts neighbouring puffs on different frames; unsigned wrap-around
            // does no harm since 4 divides the integer's range evenly.
            sprites::set_sprite_frame(*game_assets, sprite, assets::GAS_PUFFS[(hash + ticks) % 4]);
            // The alpha breathes between 0.68 and 1, then is cut to 0.72 of that at depth 2 and
            // 0.92 deeper in, so the cloud thins towards the front.
            set_alpha(sprite,
                      (0.84f + 0.16f * std::sin(phi + 0.8f * t)) * (d == 2 ? 0.72f : 0.92f));
        });
}

}  // namespace dunavrel_client::render
