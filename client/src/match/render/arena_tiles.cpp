// The arena's five tile layers: floor, wall shadows, cell contents, item shadows and flames,
// mapped from the view pool onto the cells under the view every frame.
#include <cmath>
#include <numbers>
#include <variant>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/frames.hpp"
#include "client/src/match/render/render.hpp"
#include "core/src/campaign/poco_cages.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

// Follows a cubic with an overshoot. At 0 s it gives 0, which the floor of 0.05 keeps from being a
// zero scale. Near 0.15 s it peaks at about 1.22, and from 0.3 s on it stays at exactly 1. The
// clamp also covers negative ages.
float item_pop_scale(float seconds) {
    const float u = std::clamp(seconds / 0.3f, 0.0f, 1.0f);
    const float e = u - 1.0f;
    return std::max(1.0f + 3.7225282f * e * e * e + 2.7225282f * e * e, 0.05f);
}

// Half a sine wave, 8 units high at 0.15 s and back to 0 at 0.3 s, the same length as the pop so
// that both end together. Multiplying by 4 before rounding and dividing after snaps the result to
// quarter units.
float item_hop(float seconds) {
    const float u = std::clamp(seconds / 0.3f, 0.0f, 1.0f);
    return std::round(4.0f * 8.0f * std::sin(std::numbers::pi_v<float> * u)) / 4.0f;
}

// The square makes the wall fall fast at first and settle gently: 90 units at 0 s, 22.5 at 0.11 s,
// 0 from 0.22 s on.
float wall_drop_lift(float seconds) {
    const float a = 1.0f - std::clamp(seconds / 0.22f, 0.0f, 1.0f);
    return std::round(4.0f * 90.0f * a * a) / 4.0f;
}

namespace {

// Compares first and writes through bypass, so the transform is marked changed only when a value
// really differs. A tile at rest then costs its change readers nothing. The scale is uniform in x
// and y, and any rotation is reset to 0.
void place(Mut<Transform>& t, float x, float y, float z, float s = 1.0f) {
    const Transform& cur = t.get();
    if (cur.translation.x != x || cur.translation.y != y || cur.translation.z != z ||
        cur.scale.x != s || cur.scale.y != s || cur.rotation != 0.0f) {
        Transform& w = t.bypass();
        w.translation = {x, y, z};
        w.scale = {s, s, 1.0f};
        w.rotation = 0.0f;
        t.mark_changed();
    }
}

// Same pattern as place: an equal colour leaves the change mark alone.
void tint(Mut<Sprite>& s, const er::LinearColor& c) {
    if (!(s.get().color == c)) {
        s.bypass().color = c;
        s.mark_changed();
    }
}

void mirror(Mut<Sprite>& s, bool fx, bool fy) {
    if (s.get().flip_x != fx || s.get().flip_y != fy) {
        s.bypass().flip_x = fx;
        s.bypass().flip_y = fy;
        s.mark_changed();
    }
}

er::LinearColor srgb(float r, float g, float b, float a = 1.0f) {
    return er::LinearColor::srgb(r, g, b, a);
}

// Tint of things that burn or break: plain white at effects 0, then two steps with channels above
// 1 that brighten the picture, red the most.
er::LinearColor glow(uint8_t effects) {
    if (effects == 0) return er::LinearColor::white();
    if (effects == 1) return er::LinearColor{1.25f, 1.15f, 1.05f, 1.0f};
    return er::LinearColor{1.6f, 1.4f, 1.2f, 1.0f};
}

// What the passes of one sync_arena_tiles run share, gathered once so that each tile is drawn from
// the same values. It holds references to the game and the assets, so it must not outlive that
// run.
struct Frame {
    const core::GameState& game;
    const assets::GameAssets& assets;
    ThemeTileSet match_set;
    bool royale;
    inputs::Regions regions;
    // The cell at the view's scroll position; a slot's dx and dy are added to it to get the slot's
    // cell.
    int32_t vx, vy;
    float now;
    uint8_t effects;
    int32_t shaft_last_row;  // the Mão do Poço's niche, rows 1 to this; 0 on other arenas

    [[nodiscard]] bool inside(int32_t c, int32_t r) const { return game.in_grid(c, r); }
    // Leaves out row 0 and the first and last columns. With shaft_last_row at 0 no row can satisfy
    // both bounds, so other arenas always get false.
    [[nodiscard]] bool in_shaft(int32_t c, int32_t r) const {
        return inside(c, r) && c >= 1 && c < game.width - 1 && r >= 1 && r <= shaft_last_row;
    }

    // The set of a cell: the match's, or in battle royale the theme of the cell's region.
    [[nodiscard]] ThemeTileSet set_at(int32_t c, int32_t r) const {
        if (!royale) return match_set;
        if (const auto theme = regions.theme_at(c, r)) return theme_tile_set(*theme);
        // A battle-royale cell without a region theme takes the first set of the table but keeps
        // the match's special floor.
        ThemeTileSet s = THEME_TILE_SETS[0];
        s.special_floor = match_set.special_floor;
        return s;
    }
};

// What the falling-props trick does to a cell's picture: a prop about to come down shakes and
// darkens, and a crate under a fallen prop sinks and fades as it breaks.
struct TrickLook {
    // Offsets in world units that are added to the tile's place: shake sideways, sink downwards
    // (zero or negative). An empty color leaves the usual tint in force.
    float shake = 0.0f;
    float sink = 0.0f;
    std::optional<er::LinearColor> color;
};

// Returns the neutral look unless the game has props state and the cell is either a prop on the
// hit list or a breaking crate under rubble.
TrickLook trick_look(const core::GameState& game, core::Cell cell, int32_t c, int32_t r,
                     uint8_t effects) {
    TrickLook look;
    const core::PropsState* props = props_of(game);
    if (props == nullptr) return look;
    if (cell.kind() == core::CELL_PROP) {
        for (const core::HitProp& h : props->hit) {
            if (h.x != c || h.y != r) continue;
            if (h.fall_ticks <= 30) {
                static constexpr float SHAKE[4] = {0.0f, 1.0f, 0.0f, -1.0f};
                // The shake steps every 4 ticks while 16 or more ticks remain and every 2 ticks
                // after that. At tick 12 with 20 ticks left, 12 >> 2 is 3, which gives -1; with 10
                // left, 12 >> 1 is 6, and 6 % 4 = 2 gives 0.
                const uint32_t q = h.fall_ticks >= 16 ? 2 : 1;
                look.shake = SHAKE[(game.tick >> q) % 4];
                look.color = srgb(0.5f, 0.42f, 0.38f);
            } else {
                // A hit prop with more than 30 ticks left only glows, without shaking.
                look.color = glow(effects);
            }
            break;
        }
        return look;
    }
    // The grid test has to come before the rubble lookup, whose index c + r * width is meaningful
    // only inside the grid.
    if (core::is_breaking_crate(cell) && game.in_grid(c, r) &&
        props->rubble_at(static_cast<size_t>(c + r * game.width))) {
        // At 36 or more ticks left the crate is opaque and level. At 18 the fade is 0.5 and it
        // sits 1 unit lower; towards 0 it is nearly clear and 2 units lower.
        const float fade = std::min(static_cast<float>(cell.breaking_ticks()) / 36.0f, 1.0f);
        look.sink = -std::round(2.0f * (1.0f - fade));
        look.color = er::LinearColor{1.0f, 1.0f, 1.0f, fade};
    }
    return look;
}

bool on_belt(const core::GameState& game, int32_t c, int32_t r) {
    const auto feature = core::map_cell_at(game, c, r);
    return feature && feature->tag == core::FeatureTag::Belt;
}

// The niche under the Mão do Poço's body: its floor is drawn dark, without shadows or walls.
int32_t shaft_last_row(const core::GameState& game) {
    // get_if gives null for any other mode, and the boss is tested before it is read, so a level
    // without a boss also returns 0.
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    if (level == nullptr || !level->boss || level->boss->kind != core::BossKind::MaoDoPoco)
        return 0;
    return core::poco_lowest_cage_row(core::game_map_def(game), *level->boss).second;
}

// The caller's flag limits the warning to one line instead of one a frame. It is never reset here,
// so a second unknown theme stays silent.
const ThemeTileSet& match_tile_set(const core::GameState& game, bool& logged) {
    const uint8_t theme = core::game_theme(game);
    if (!theme_has_row(theme) && !logged) {
        logged = true;
        engine::logger("dunavrel_client::render")
            ->warn("tema {} sem conjunto de peças; usando o padrão", theme);
    }
    return theme_tile_set(theme);
}

}  // namespace

// Returns early without a running match or loaded assets, leaving the tiles as they were. The
// animation times and the list of flights are brought up to date before the tile passes, because
// the contents pass reads both.
void sync_arena_tiles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const assets::GameAssets* game_assets = world.get_resource<assets::GameAssets>();
    if (match == nullptr || game_assets == nullptr) return;
    const core::GameState& game = match->game;
    const float now = engine::secs_f32(world.resource<engine::RealTime>().elapsed);
    const auto scroll = inputs::view_scroll(world);
    bool& logged = ctx.local<bool>();
    const bool royale = std::holds_alternative<core::BattleRoyaleState>(game.mode_state);
    const Frame f{game,
                  *game_assets,
                  match_tile_set(game, logged),
                  royale,
                  inputs::br_regions(world, game),
                  saturate_cell(scroll[0]),
                  saturate_cell(scroll[1]),
                  now,
                  inputs::effects(world),
                  shaft_last_row(game)};

    // Step 1: the cell animations.
    CellAnims& anims = world.resource_mut<CellAnims>().bypass();
    // A second drop on the same cell overwrites the start time, so the fall begins again.
    for (const core::GameEvent& e : inputs::frame_events(world))
        if (e.kind == core::EventKind::WallDropped) anims.wall_drops[CellKey{e.x, e.y}] = now;
    // The limit equals the length of wall_drop_lift, so an entry goes just when its lift reaches
    // 0. Change both together, or the fall is cut short or the map holds finished entries.
    std::erase_if(anims.wall_drops, [&](const auto& kv) { return now - kv.second >= 0.22f; });
    // Forgetting a cell whose item is gone lets the next item there pop anew. An item that merely
    // scrolls out of view keeps its entry and does not pop again. The inside test comes first
    // because cell_at needs a cell of the current grid.
    std::erase_if(anims.item_appearances, [&](const auto& kv) {
        const CellKey k = kv.first;
        return !f.inside(k.col, k.row) || game.cell_at(k.col, k.row).kind() != core::CELL_ITEM;
    });

    // Flights still in the air keep their target's picture hidden.
    auto& flights = ctx.local<std::vector<DropFlight>>();
    // The list is copied once a run so that the contents pass can scan it for each cell without a
    // query of its own.
    flights.clear();
    world.query<const DropFlight>().each([&](const DropFlight& d) { flights.push_back(d); });
    const auto in_flight = [&](core::Cell cell, int32_t c, int32_t r) {
        if (flights.empty()) return false;
        // Any flight that carries neither gold nor banked gold counts as an item and hides the
        // item at its target.
        if (cell.kind() == core::CELL_ITEM) {
            for (const DropFlight& d : flights)
                if (d.to[0] == c && d.to[1] == r && d.gold == 0 && d.banked == 0) return true;
            return false;
        }
        if (cell.kind() != core::CELL_GOLD) return false;
        // A pile stays hidden only while the flights heading for it carry all of it. With 5 gold
        // in the cell and 3 in the air the pile shows; with 5 in the air it does not. Banked
        // flights are left out, as they do not feed a pile.
        uint32_t gold = 0;
        for (const DropFlight& d : flights)
            if (d.to[0] == c && d.to[1] == r && d.banked == 0) gold += d.gold;
        return gold >= cell.gold_amount();
    };

    // Step 3: floors.
    world.query<const Slot, Sprite, Transform, Visibility>().with<FloorTile>().each(
        [&](const Slot& slot, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const int32_t c = f.vx + slot.dx, r = f.vy + slot.dy;
            const bool in = f.inside(c, r);
            show(v, in);
            if (!in) return;
            // The middle of the cell's bottom edge, with y growing upwards: cell (2, 3) gives x =
            // 40 and y = -64.
            place(t, static_cast<float>(16 * c + 8), -static_cast<float>(16 * (r + 1)), 0.0f);
            const ThemeTileSet set = f.set_at(c, r);
            const auto variant = floor_tile_variant(game, c, r, set.themed != 0, set.special_floor);
            if (variant) {
                sprites::set_sprite_frame(f.assets, sprite, variant->index);
                mirror(sprite, variant->flip_x, variant->flip_y);
            } else {
                sprites::set_sprite_frame(f.assets, sprite, tile_variant_at(game, c, r, set));
                // A slot is reused for other cells as the view scrolls, so flips left by an
                // earlier variant must be cleared.
                mirror(sprite, false, false);
            }
            if (!variant && f.in_shaft(c, r)) return tint(sprite, srgb(0.1f, 0.09f, 0.15f));
            // Checkerboard: cells with an even c + r are drawn slightly darker.
            const float b = (c + r) % 2 == 0 ? 0.93f : 1.0f;
            bool lit_room = false;
            // The royale test also guards the std::get below, which throws if the variant holds
            // another mode.
            if (royale && !is_plain_set(set)) {
                // Both edges belong to the zone: x = 4 with w = 3 covers columns 4 to 6.
                for (const core::ZoneRect& z :
                     std::get<core::BattleRoyaleState>(game.mode_state).regions)
                    if (c >= z.x && c <= z.x + z.w - 1 && r >= z.y && r <= z.y + z.h - 1)
                        lit_room = true;
            }
            tint(sprite, lit_room ? srgb(1.24f * b, 1.2f * b, 1.12f * b) : srgb(b, b, b));
        });

    // Step 4: wall shadows.
    world.query<const Slot, Sprite, Transform, Visibility>()
        .with<ShadowTile>()
        .without<FloorTile>()
        .each([&](const Slot& slot, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const int32_t c = f.vx + slot.dx, r = f.vy + slot.dy;
            const auto picture = wall_neighbour_at(game, c, r);
            show(v, picture.has_value() && !f.in_shaft(c, r));
            if (!picture || f.in_shaft(c, r)) return;
            // Depth 2 lies above the floor at 0 and below the item shadows at 2.5 and the cell
            // contents from 10 up.
            place(t, static_cast<float>(16 * c + 8), -static_cast<float>(16 * (r + 1)), 2.0f);
            sprites::set_sprite_frame(f.assets, sprite, *picture);
        });

    // Step 5: cell contents.
    world.query<const Slot, Sprite, Transform, Visibility>()
        .with<OverlayTile>()
        .without<FloorTile>()
        .without<ShadowTile>()
        .each([&](const Slot& slot, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const int32_t c = f.vx + slot.dx, r = f.vy + slot.dy;
            if (!f.inside(c, r)) return show(v, false);
            const core::Cell cell = game.cell_at(c, r);
            const uint8_t k = cell.kind();
            const ThemeTileSet set = f.set_at(c, r);
            const auto picture =
                arena_tile_frame(game, royale ? &f.regions : nullptr, cell, c, r, set);
            // Leaving here while a flight is under way also keeps the item out of
            // item_appearances, so its pop starts after the flight has landed.
            if (!picture || in_flight(cell, c, r)) return show(v, false);
            // Only walls vanish in the niche; other contents there are still drawn.
            if (k == core::CELL_WALL && f.in_shaft(c, r)) return show(v, false);
            float o = 0.0f, s = 1.0f;
            if (k == core::CELL_ITEM) {
                // Items bob between 6 and 8 units above the cell's edge, one cycle in about 2.1 s.
                // The column and row shift the phase, so neighbours do not move in step.
                o = round4(std::sin(3.0f * c + r + 3.0f * now) + 1.0f) + 6.0f;
                // try_emplace keeps an existing time, so only the first frame an item is drawn
                // sets its start, with age 0.
                const auto [it, fresh] = anims.item_appearances.try_emplace(CellKey{c, r}, now);
                const float age = now - it->second;
                s = item_pop_scale(age);
                o += item_hop(age);
            } else if (k == core::CELL_GOLD) {
                o = 1.0f;
            }
            if (const auto drop = anims.wall_drops.find(CellKey{c, r});
                drop != anims.wall_drops.end())
                o += wall_drop_lift(now - drop->second);
            const TrickLook trick = trick_look(game, cell, c, r, f.effects);
            const float x = static_cast<float>(16 * c + 8);
            const float y0 = -static_cast<float>(16 * (r + 1));
            // Depth grows with the row, so lower rows cover higher ones: 10.002 for row 0, 10.021
            // for row 10. It uses y0 without the offsets, so a bobbing item or a falling wall
            // keeps its place in the order.
            place(t, x + trick.shake, y0 + o + trick.sink, 10.0f - y0 / 8192.0f, s);
            sprites::set_sprite_frame(f.assets, sprite, *picture);
            // The trick's colour wins over the glow of a breaking crate.
            if (trick.color)
                tint(sprite, *trick.color);
            else
                tint(sprite,
                     core::is_breaking_crate(cell) ? glow(f.effects) : er::LinearColor::white());
            show(v, true);
        });

    // Step 6: the shadow under an item.
    world.query<const Slot, Transform, Visibility>()
        .with<BlobTile>()
        .without<FloorTile>()
        .without<ShadowTile>()
        .without<OverlayTile>()
        .each([&](const Slot& slot, Mut<Transform> t, Mut<Visibility> v) {
            const int32_t c = f.vx + slot.dx, r = f.vy + slot.dy;
            // Looks only at the cell, not at in_flight, so the shadow is already on the ground
            // while the item is still on its way.
            const bool item = f.inside(c, r) && game.cell_at(c, r).kind() == core::CELL_ITEM;
            show(v, item);
            if (item)
                place(t, static_cast<float>(16 * c + 8), -static_cast<float>(16 * (r + 1)) + 1.0f,
                      2.5f);
        });

    // Step 7: flames.
    world.query<const Slot, Sprite, Transform, Visibility>()
        .with<FlameTile>()
        .without<FloorTile>()
        .without<ShadowTile>()
        .without<OverlayTile>()
        .without<BlobTile>()
        .each([&](const Slot& slot, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const int32_t c = f.vx + slot.dx, r = f.vy + slot.dy;
            // No flame shows over a conveyor belt; the scenery draws the flames over crystals.
            if (!f.inside(c, r) || on_belt(game, c, r) ||
                game.cell_at(c, r).kind() == core::CELL_CRYSTAL)
                return show(v, false);
            // Read only after the inside test above, since the index is valid only for cells of
            // the grid.
            const core::Flame& flame = game.flames[core::cell_index(c, r, game.width)];
            if (flame.burn == 0) return show(v, false);
            show(v, true);
            const float y = -static_cast<float>(16 * (r + 1)) + 2.0f;
            // Works out to 1/8192 less than the depth of the same cell's contents, so a flame lies
            // just behind them yet in front of the row above.
            place(t, static_cast<float>(16 * c + 8), y, 10.0f - (y - 1.0f) / 8192.0f);
            const bool long_flame = (flame.powder & 1) != 0;
            // The table holds seven pieces per stage: piece 2 of stage 3 is entry 2 + 7 * 3 = 23.
            sprites::set_sprite_frame(
                f.assets, sprite,
                assets::FLAMES[flame_piece(flame.shape) + 7 * flame_stage(flame.burn, long_flame)]);
            // Burn 0 has already returned, so the reddish tint covers 1 to 47 and 65504 upwards; a
            // long flame in between glows like any other.
            if (long_flame && (flame.burn <= 47 || flame.burn >= 65504)) {
                const float h = f.effects != 0 ? 1.1f : 1.0f;
                tint(sprite, er::LinearColor{0.95f * h, 0.5f * h, 0.38f * h, 1.0f});
            } else {
                tint(sprite, glow(f.effects));
            }
        });
}

}  // namespace dunavrel_client::render
