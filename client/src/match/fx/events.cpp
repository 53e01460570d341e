// The bursts of match events: the core events (bombs, blasts, blocks, items, players, gold,
// walls, cave-ins, round ends) and the special arenas' events (barrels, crystals, belts, props,
// collapses, trolleys, cages, vents, wet bombs).
#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "client/src/match/fx/bursts.hpp"
#include "core/src/state/event_table.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_state.hpp"

namespace dunavrel_client::fx {

namespace core = dunavrel_core;
using core::EventKind;

namespace {

constexpr Color FIRE{3.2f, 2.2f, 1.0f, 1.0f};
constexpr Color GOLD{2.6f, 2.0f, 0.6f, 1.0f};
constexpr Color WHITE{3.0f, 3.0f, 3.0f, 1.0f};
constexpr Color HELMET{1.5f, 1.6f, 1.8f, 1.0f};
constexpr Color CRYSTAL{1.4f, 2.4f, 2.8f, 1.0f};

// A single resting particle that only grows and fades.
struct Single {
    uint64_t sprite;
    Color color;
    float scale_from;
    float scale_to;
    float life;
    float z;
};
constexpr Single EXPLOSION_FLASH{0, {1.3f, 1.0f, 0.7f, 0.55f}, 0.2f, 1.25f, 0.3f, 25.5f};
constexpr Single KNOCK_OUT_FLASH{0, {1.3f, 1.3f, 1.3f, 0.6f}, 0.2f, 1.0f, 0.3f, 25.5f};
constexpr Single HELMET_FLASH{0, {1.5f, 1.6f, 1.8f, 0.6f}, 0.2f, 0.75f, 0.25f, 25.5f};
constexpr Single ITEM_FLASH{0, {1.0f, 1.0f, 1.0f, 1.0f}, 0.2f, 0.8125f, 0.3f, 25.5f};
constexpr Single RESPAWN_GLOW{1, {1.0f, 0.95f, 0.7f, 0.45f}, 1.2f, 2.0f, 0.45f, 25.4f};
constexpr Single RESPAWN_FLASH{0, {2.0f, 1.8f, 1.0f, 1.0f}, 0.2f, 0.9375f, 0.4f, 25.5f};
constexpr Single BARREL_FLASH{0, {1.4f, 0.9f, 0.5f, 0.5f}, 0.2f, 0.8125f, 0.25f, 25.5f};
constexpr Single TROLLEY_FLASH{0, {1.6f, 1.4f, 0.8f, 0.8f}, 0.2f, 0.6875f, 0.35f, 25.5f};
constexpr Single TROLLEY_BURST{0, {1.4f, 1.2f, 0.7f, 0.5f}, 0.2f, 1.0625f, 0.5f, 25.5f};
constexpr Single CAGE_GLOW{1, {0.8f, 1.0f, 0.8f, 0.35f}, 0.9f, 1.5f, 0.35f, 25.4f};

// Spawned when the budget has room (no draws).
void single(SpawnContext& ctx, const Single& s, Vec2 at) {
    if (!ctx.take()) return;
    Particle p;
    p.pos = at;
    p.color_from = s.color;
    p.color_to = with_alpha(s.color, 0.0f);
    p.scale_from = s.scale_from;
    p.scale_to = s.scale_to;
    p.life = s.life;
    spawn_particle(ctx, s.sprite == 0 ? assets::FLASH[0] : assets::WISP[0], p, s.z);
}

Vec2 plus(Vec2 a, float dx, float dy) {
    return {a.x + dx, a.y + dy};
}

Color item_colour(core::ItemKind item) {
    if (item == core::ItemKind::FullFire) return {2.6f, 2.0f, 0.6f, 1.0f};
    if (item == core::ItemKind::Curse) return {1.6f, 0.6f, 2.2f, 1.0f};
    return {1.2f, 2.0f, 2.4f, 1.0f};
}

Color player_paint(uint8_t slot) {
    const auto& rgb = render::TEAM_PAINT[std::min<size_t>(slot, 3)];
    return Color::srgb(rgb[0], rgb[1], rgb[2], 1.0f);
}

// The marked cells of the arena's rubble set: the first trick record holding one, else the
// second's.
bool marked_cell(const core::GameState& game, int32_t col, int32_t row) {
    const core::PropsState* props = std::get_if<core::PropsState>(&game.map);
    if (props == nullptr && game.module_map)
        props = std::get_if<core::PropsState>(&*game.module_map);
    if (props == nullptr || !game.in_grid(col, row)) return false;
    return props->rubble_at(core::cell_index(col, row, game.width));
}

const core::Trolley* trolley_at(const core::GameState& game, uint8_t index) {
    const core::TrolleysState* list = std::get_if<core::TrolleysState>(&game.map);
    if (list == nullptr && game.module_map)
        list = std::get_if<core::TrolleysState>(&*game.module_map);
    if (list == nullptr || index >= list->trolleys.size()) return nullptr;
    return &list->trolleys[index];
}

void splash_droplets(EventRun& run, uint8_t slot, Vec2 c, float ground) {
    const Color colour = player_paint(slot);
    for (uint64_t i = 0, n = run.n(8); i < n; ++i) {
        const float a = TAU * run.spawn.draw();
        const float v = 30.0f + 50.0f * run.spawn.draw();
        const float u3 = run.spawn.draw();
        if (!run.spawn.take()) continue;
        Particle p;
        p.floor = ground + 12.0f * u3;
        p.pos = c;
        p.vel = {v * std::cos(a), v * std::sin(a) + 40.0f};
        p.accel = {0.0f, -260.0f};
        p.color_from = colour;
        p.color_to = with_alpha(colour, 0.0f);
        p.life = 0.6f;
        spawn_particle(run.spawn, assets::SPARK_STREAK[0], p, 23.0f);
    }
}

constexpr std::array<Color, 6> CONFETTI = {{{1.0f, 0.3f, 0.3f, 1.0f},
                                            {1.0f, 0.85f, 0.2f, 1.0f},
                                            {0.3f, 0.9f, 0.4f, 1.0f},
                                            {0.3f, 0.6f, 1.0f, 1.0f},
                                            {0.9f, 0.4f, 1.0f, 1.0f},
                                            {1.0f, 1.0f, 1.0f, 1.0f}}};

void confetti(EventRun& run, Vec2 at) {
    for (uint64_t i = 0, n = run.n(40); i < n; ++i) {
        const float u1 = run.spawn.draw();
        const float u2 = run.spawn.draw();
        const float u3 = run.spawn.draw();
        const float u4 = run.spawn.draw();
        const float u5 = run.spawn.draw();
        if (!run.spawn.take()) continue;
        Particle p;
        p.pos = at;
        p.vel = {140.0f * u2 - 70.0f, 90.0f * u3 + 60.0f};
        p.accel = {0.0f, -120.0f};
        p.color_from = CONFETTI[std::min<size_t>(static_cast<size_t>(6.0f * u1), 5)];
        p.color_to = with_alpha(p.color_from, 0.0f);
        p.drag = 1.6f;
        p.life = 1.2f + u4;
        spawn_particle(run.spawn, u5 >= 0.5f ? assets::DROPLET[0] : assets::SPARK_STREAK[0], p,
                       26.0f);
    }
}

Vec2 vent_direction(uint8_t dir) {
    switch (dir) {
        case 0:
            return {0.0f, 1.0f};
        case 1:
            return {0.0f, -1.0f};
        case 2:
            return {-1.0f, 0.0f};
        case 3:
            return {1.0f, 0.0f};
        default:
            return {0.0f, 0.0f};
    }
}

}  // namespace

Vec2 player_point(const core::PlayerState& p) {
    return {static_cast<float>(p.x) / 16.0f, -static_cast<float>(p.y) / 16.0f - 4.0f};
}

bool player_on_screen(const EventRun& run, uint8_t slot) {
    if (slot >= run.game.players.size()) return false;
    const core::PlayerState& p = run.game.players[slot];
    return cell_on_screen(run.view, fixed_cell(p.x), fixed_cell(p.y));
}

CoreEventResult core_event_effects(EventRun& run, const core::GameEvent& e) {
    CoreEventResult out;
    SpawnContext& ctx = run.spawn;
    const core::GameState& game = run.game;
    const Vec2 c = cell_centre(e.x, e.y);
    const float g = ground_line(e.y);
    const bool cell_shown = cell_on_screen(run.view, e.x, e.y);
    const auto player = [&]() -> const core::PlayerState* {
        const uint8_t slot = e.player();
        return player_on_screen(run, slot) ? &game.players[slot] : nullptr;
    };
    switch (e.kind) {
        case EventKind::BombPlaced:
            if (cell_shown) spawn_dust(ctx, run.n(4), c.x, g + 4.0f, 30.0f);
            break;
        case EventKind::BombKicked:
            if (!cell_shown) break;
            spawn_dust(ctx, run.n(6), c.x, g + 4.0f, 50.0f);
            run.add_trauma(0.05f);
            break;
        case EventKind::BombLanded:
            if (!cell_shown) break;
            spawn_dust(ctx, run.n(6), c.x, g + 4.0f, 45.0f);
            run.add_trauma(0.06f);
            break;
        case EventKind::Explosion:
            if (!cell_shown) break;
            spawn_sparks(ctx, run.n(14), FIRE, c.x, c.y, 120.0f);
            if (run.high()) single(ctx, EXPLOSION_FLASH, c);
            spawn_smoke(ctx, run.n(5), true, c.x, c.y, 6.0f);
            out.explosion = true;
            out.at = c;
            break;
        case EventKind::BlockDestroyed:
            if (!cell_shown) break;
            spawn_debris(ctx, run.n(7), !marked_cell(game, e.x, e.y), c.x, c.y + 4.0f, g + 2.0f);
            spawn_dust(ctx, run.n(4), c.x, g + 4.0f, 40.0f);
            spawn_smoke(ctx, run.n(2), false, c.x, c.y, 4.0f);
            break;
        case EventKind::ItemDestroyed:
            if (!cell_shown) break;
            spawn_smoke(ctx, run.n(3), true, c.x, c.y, 3.0f);
            spawn_sparks(ctx, run.n(6), FIRE, c.x, c.y, 60.0f);
            break;
        case EventKind::ItemPicked:
            if (const core::PlayerState* p = player()) {
                const Vec2 at = plus(player_point(*p), 0.0f, 10.0f);
                Single flash = ITEM_FLASH;
                flash.color = item_colour(e.item());
                single(ctx, flash, at);
                spawn_sparks(ctx, run.n(8), flash.color, at.x, at.y, 70.0f);
            }
            break;
        case EventKind::PickaxeHit:
            if (e.done() || !cell_shown) break;
            spawn_debris(ctx, run.n(2), true, c.x, c.y + 2.0f, g + 2.0f);
            spawn_dust(ctx, run.n(2), c.x, g + 4.0f, 25.0f);
            break;
        case EventKind::HelmetBroken:
            if (const core::PlayerState* p = player()) {
                const Vec2 pp = player_point(*p);
                const Vec2 at = plus(pp, 0.0f, 18.0f);
                spawn_sparks(ctx, run.n(10), HELMET, at.x, at.y, 90.0f);
                spawn_debris(ctx, run.n(4), false, at.x, at.y, pp.y + 2.0f);
                if (run.high()) single(ctx, HELMET_FLASH, at);
                run.add_trauma(0.08f);
            }
            break;
        case EventKind::PlayerDied:
            if (const core::PlayerState* p = player()) {
                const Vec2 at = plus(player_point(*p), 0.0f, 10.0f);
                spawn_sparks(ctx, run.n(16), WHITE, at.x, at.y, 100.0f);
                if (run.high()) single(ctx, KNOCK_OUT_FLASH, at);
                spawn_smoke(ctx, run.n(4), false, at.x, at.y, 5.0f);
                run.add_trauma(0.2f);
                out.flash_level = 0.12f;
            }
            break;
        case EventKind::PlayerRespawned:
            // Shown wherever the player comes back, in view or not.
            if (e.player() < game.players.size()) {
                const Vec2 pp = player_point(game.players[e.player()]);
                single(ctx, RESPAWN_GLOW, plus(pp, 0.0f, 10.0f));
                single(ctx, RESPAWN_FLASH, plus(pp, 0.0f, 4.0f));
            }
            break;
        case EventKind::Splashed:
            if (cell_shown) splash_droplets(run, e.player(), c, g);
            break;
        case EventKind::MultiKill:
            if (run.effects >= 1 && player() != nullptr)
                run.punch = std::min(std::max(run.punch, 0.038f), 0.06f);
            break;
        case EventKind::GoldPicked:
            if (const core::PlayerState* p = player()) {
                const Vec2 at = plus(player_point(*p), 0.0f, 6.0f);
                spawn_sparks(ctx, run.n(6), GOLD, at.x, at.y, 50.0f);
            }
            break;
        case EventKind::GoldBanked:
            // Over the bank in the middle of the 15 x 13 arena, wherever the view is.
            if (std::holds_alternative<core::GoldRushState>(game.mode_state))
                spawn_sparks(ctx, run.n(4), GOLD, 120.0f, -98.0f, 45.0f);
            break;
        case EventKind::CaveIn:
            if (!cell_shown) break;
            spawn_dust(ctx, run.n(10), c.x, g + 2.0f, 80.0f);
            spawn_debris(ctx, run.n(6), false, c.x, c.y + 10.0f, g + 2.0f);
            spawn_smoke(ctx, run.n(3), false, c.x, c.y, 6.0f);
            run.add_trauma(0.3f);
            break;
        case EventKind::WallDropped:
            if (!cell_shown) break;
            spawn_dust(ctx, run.n(8), c.x, g + 2.0f, 70.0f);
            spawn_debris(ctx, run.n(4), false, c.x, c.y, g + 2.0f);
            run.add_trauma(0.12f);
            break;
        case EventKind::RoundOver:
        case EventKind::MatchOver: {
            const core::OptSlot w = e.winner();
            if (w.has_value() && w.slot < game.players.size())
                confetti(run, plus(player_point(game.players[w.slot]), 0.0f, 24.0f));
            break;
        }
        case EventKind::PlayerRevived:
            if (const core::PlayerState* p = player()) {
                const Vec2 pp = player_point(*p);
                spawn_smoke(ctx, run.n(8), false, pp.x, pp.y + 10.0f, 8.0f);
                spawn_sparks(ctx, run.n(10), GOLD, pp.x, pp.y + 14.0f, 80.0f);
            }
            break;
        default:
            break;
    }
    return out;
}

void arena_event_effects(EventRun& run, const core::GameEvent& e) {
    SpawnContext& ctx = run.spawn;
    const core::GameState& game = run.game;
    const auto trolley_point = [&]() -> std::optional<Vec2> {
        const core::Trolley* t = trolley_at(game, e.trolley());
        if (t == nullptr || !cell_on_screen(run.view, fixed_cell(t->x), fixed_cell(t->y)))
            return std::nullopt;
        return Vec2{static_cast<float>(t->x) / 16.0f, -static_cast<float>(t->y) / 16.0f};
    };
    if (e.kind == EventKind::TrolleyDeparts) {
        if (const auto at = trolley_point()) {
            single(ctx, TROLLEY_FLASH, plus(*at, 0.0f, 10.0f));
            if (run.high()) single(ctx, TROLLEY_BURST, plus(*at, 0.0f, 10.0f));
        }
        return;
    }
    if (e.kind == EventKind::BombBoarded) {
        if (const auto at = trolley_point()) spawn_dust(ctx, run.n(4), at->x, at->y - 4.0f, 35.0f);
        return;
    }
    if (e.kind == EventKind::PlayerLaunched) {
        if (player_on_screen(run, e.player())) {
            const Vec2 at = player_point(game.players[e.player()]);
            spawn_dust(ctx, run.n(6), at.x, at.y + 2.0f, 45.0f);
        }
        return;
    }
    // The rest happen at a cell and show only when it is in view.
    if (!core::event_at_cell(e.kind) || !cell_on_screen(run.view, e.x, e.y)) return;
    const Vec2 c = cell_centre(e.x, e.y);
    const float g = ground_line(e.y);
    switch (e.kind) {
        case EventKind::BarrelLit:
            spawn_sparks(ctx, run.n(10), FIRE, c.x + 1.0f, c.y + 11.0f, 70.0f);
            if (run.high()) single(ctx, BARREL_FLASH, plus(c, 0.0f, 4.0f));
            break;
        case EventKind::CrystalHit:
            spawn_sparks(ctx, run.n(5), CRYSTAL, c.x, c.y + 6.0f, 50.0f);
            break;
        case EventKind::BeltsReversed:
            spawn_sparks(ctx, run.n(8), FIRE, c.x, c.y + 4.0f, 60.0f);
            spawn_dust(ctx, run.n(4), c.x, g + 4.0f, 30.0f);
            run.add_trauma(0.06f);
            break;
        case EventKind::PropHit:
            spawn_debris(ctx, run.n(4), true, c.x, c.y + 6.0f, g + 2.0f);
            spawn_sparks(ctx, run.n(6), FIRE, c.x, c.y + 8.0f, 60.0f);
            break;
        case EventKind::Collapse:
            for (const core::CellXY cell :
                 core::non_wall_cells(core::game_map_def(game), e.x, e.y)) {
                const Vec2 cc = cell_centre(cell.x, cell.y);
                spawn_dust(ctx, run.n(5), cc.x, ground_line(cell.y) + 2.0f, 70.0f);
                spawn_debris(ctx, run.n(3), false, cc.x, cc.y + 14.0f, ground_line(cell.y) + 2.0f);
            }
            spawn_smoke(ctx, run.n(4), false, c.x, c.y, 10.0f);
            run.add_trauma(0.35f);
            break;
        case EventKind::PropRebuilt:
            spawn_dust(ctx, run.n(6), c.x, g + 2.0f, 40.0f);
            break;
        case EventKind::CageClosed:
            spawn_dust(ctx, run.n(4), c.x, g + 3.0f, 30.0f);
            break;
        case EventKind::CageArrived:
            spawn_dust(ctx, run.n(6), c.x, g + 3.0f, 40.0f);
            single(ctx, CAGE_GLOW, plus(c, 0.0f, 4.0f));
            break;
        case EventKind::VentErupted: {
            const auto feature = core::map_cell_at(game, e.x, e.y);
            if (feature && feature->tag == core::FeatureTag::Vent) {
                const Vec2 d = vent_direction(feature->b);
                spawn_steam(ctx, run.n(12), c.x, c.y, d.x, d.y, 110.0f);
            }
            run.add_trauma(0.04f);
            break;
        }
        case EventKind::BombWetted:
            spawn_droplets(ctx, run.n(6), c.x, c.y, g + 4.0f);
            break;
        default:
            break;
    }
}

}  // namespace dunavrel_client::fx
