// Particles that follow the match's state rather than its events: dust behind running miners and
// a glow around cursed ones; sparks of burning barrels and timed cells, debris over falling
// props, steam of geysers about to erupt and splashes of miners wading through water.
#include <algorithm>
#include <vector>

#include "client/src/match/fx/frame.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_client::fx {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

namespace {

// The two odd multipliers turn the same step number into different seeds, so trails and arena
// effects do not normally repeat each other's draws.
constexpr uint32_t TRAIL_SEED = 1'103'515'245u;
constexpr uint32_t ARENA_SEED = 3'266'489'917u;
constexpr Color TRAIL_SPARK{3.2f, 2.2f, 1.0f, 1.0f};
// Steps beyond this many are dropped, not deferred: the callers move `last` straight to the
// current step, so a long stall cannot release a burst of particles.
constexpr uint32_t MAX_CATCH_UP = 4;

// The match step a system handled last.
struct LastStep {
    uint32_t value = 0;
};

// The steps to handle this frame, newest first: at most four of those since `last`.
std::vector<uint32_t> steps_to_handle(uint32_t s, uint32_t last) {
    const uint32_t k = std::min(s - last, MAX_CATCH_UP);
    std::vector<uint32_t> steps;
    for (uint32_t i = 0; i < k && i <= s; ++i) steps.push_back(s - i);
    return steps;
}

// Match positions count 16 to a world unit, so 256 to a cell, with y down; the sign flip gives the
// world's y up. (256, 512) becomes (16, -32).
Vec2 fixed_point(int32_t x, int32_t y) {
    return {static_cast<float>(x) / 16.0f, -static_cast<float>(y) / 16.0f};
}

void curse_glow(SpawnContext& ctx, Vec2 at) {
    // Both draws come before the budget check, as in the shared recipes, so the generator advances
    // equally whether or not the particle is created.
    const float u1 = ctx.draw();
    const float u2 = ctx.draw();
    if (!ctx.take()) return;
    Particle p;
    p.pos = {at.x - 6.0f + 12.0f * u1, at.y + 14.0f * u2};
    p.vel = {0.0f, 14.0f};
    p.color_from = {0.9f, 0.35f, 1.4f, 0.9f};
    p.color_to = with_alpha(p.color_from, 0.0f);
    p.scale_from = 0.35f;
    p.scale_to = 0.12f;
    p.life = 0.6f;
    spawn_particle(ctx, assets::WISP[0], p, 25.0f);
}

void falling_chip(SpawnContext& ctx, const std::vector<core::CellXY>& cells) {
    // An empty list must leave here, before the modulo below would divide by zero; it uses no
    // draws and no budget.
    if (cells.empty()) return;
    const float u1 = ctx.draw();
    const float u2 = ctx.draw();
    const float u3 = ctx.draw();
    const float product = static_cast<float>(cells.size()) * u1;
    // Three cells and a draw of 0.5 give 1.5, so index 1. The modulo keeps the index inside the
    // list whatever the product rounds to.
    const size_t pick = (product > 0.0f ? static_cast<size_t>(product) : 0) % cells.size();
    if (!ctx.take()) return;
    const core::CellXY c = cells[pick];
    Particle p;
    // The chip starts 2 units above the cell's top edge and lands 2 to 12 units above its bottom
    // edge. For row 2, which spans y -32 to -48, it starts at -14 and lands between -46 and -36.
    p.floor = 2.0f + 10.0f * u3 - 16.0f * static_cast<float>(c.y + 1);
    p.pos = {static_cast<float>(16 * c.x) + 2.0f + 12.0f * u2,
             18.0f - 16.0f * static_cast<float>(c.y)};
    p.vel = {0.0f, -20.0f};
    p.accel = {0.0f, -260.0f};
    p.color_from = {0.55f, 0.47f, 0.4f, 1.0f};
    p.color_to = with_alpha(p.color_from, 0.0f);
    p.life = 0.7f;
    spawn_particle(ctx, assets::CHIPS[3], p, 23.0f);
}

}  // namespace

void spawn_footstep_puffs(engine::SystemCtx& ctx) {
    const auto puffs = ctx.read<render::FootstepPuff>();
    if (puffs.empty()) return;
    engine::World& world = ctx.world();
    const assets::GameAssets* found = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    // The seed is a mere placeholder value here: each puff brings its own velocity and life, so
    // nothing is drawn.
    SpawnContext spawn{commands, assets::game_or_empty(found),
                       particle_room(inputs::effects(world), live_particles(world)), 1};
    for (const render::FootstepPuff& puff : puffs) {
        // `spawn_dust_puff` takes no budget itself, so it is taken here. Once the room is gone the
        // remaining puffs are dropped; at effects level 0 the room is 0 and none appear.
        if (!spawn.take()) break;
        spawn_dust_puff(spawn, {puff.pos[0], puff.pos[1]}, {puff.vel[0], puff.vel[1]}, puff.life);
    }
}

void spawn_player_trails(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    uint32_t& last = ctx.local<LastStep>().value;
    const uint32_t s = game.steps;
    // Recording the step even when nothing is spawned means that raising the effects level later
    // does not replay a backlog, and that a step counter that went back is followed from its new
    // value.
    if (s <= last || inputs::effects(world) != 2) {
        last = s;
        return;
    }
    const std::vector<uint32_t> steps = steps_to_handle(s, last);
    last = s;
    const assets::GameAssets* found = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    SpawnContext spawn{commands, assets::game_or_empty(found),
                       particle_room(2, live_particles(world)), fx_seed(s, TRAIL_SEED)};
    const inputs::ViewWindow view = inputs::view_window(world);
    for (size_t j = 0; j < game.players.size(); ++j) {
        const core::PlayerState& p = game.players[j];
        if (!p.alive || !cell_on_screen(view, fixed_cell(p.x), fixed_cell(p.y))) continue;
        const Vec2 at = fixed_point(p.x, p.y);
        const auto jj = static_cast<uint32_t>(j);
        for (const uint32_t t : steps) {
            // The player index shifts the phase so that miners do not all puff on the same step:
            // slot 0 at steps 14 and 28, slot 1 at 9 and 23. Caught-up steps all use the player's
            // present position and state.
            if (p.moved && (t + 5 * jj) % 14 == 0) spawn_dust(spawn, 1, at.x, at.y - 3.0f, 14.0f);
            if (p.curse != core::CurseKind::None && (t + 3 * jj) % 6 == 0) curse_glow(spawn, at);
        }
    }
}

void spawn_arena_effects(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    uint32_t& last = ctx.local<LastStep>().value;
    const uint32_t s = game.steps;
    if (s < last) {
        last = s;
        return;
    }
    if (s == last) return;
    const uint8_t effects = inputs::effects(world);
    const auto tricks = core::running_tricks(game);
    // Without a trick in either slot nothing below runs, barrel sparks included. `last` still
    // advances, so a trick that starts later has no old steps to catch up on.
    if (effects == 0 || (tricks[0] == core::NO_TRICK && tricks[1] == core::NO_TRICK)) {
        last = s;
        return;
    }
    const std::vector<uint32_t> steps = steps_to_handle(s, last);
    last = s;
    const bool high = effects == 2;
    const assets::GameAssets* found = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    SpawnContext spawn{commands, assets::game_or_empty(found),
                       particle_room(effects, live_particles(world)), fx_seed(s, ARENA_SEED)};
    const inputs::ViewWindow view = inputs::view_window(world);
    const core::PropsState* props = core::trick_slot<core::PropsState>(game);
    const bool geysers = core::runs_trick(game, core::ArenaIndex::Termal);
    const core::Layout& layout = core::game_map_def(game);
    const std::vector<core::CellXY> vents =
        geysers ? core::vent_cells(layout) : std::vector<core::CellXY>{};

    // All effects share one budget and one generator. As the newest step comes first, it is the
    // older steps that go without when the room runs out.
    for (const uint32_t t : steps) {
        // A bit mask tested against the step, not a period: 1 lets every second step through, 3
        // every fourth. The lower level is thinned by rarer steps here, since the count passed is
        // already 1.
        const uint32_t every = high ? 1 : 3;
        for (const core::Dynamite& d : game.dynamite) {
            if (d.barrel == 0) continue;
            const int32_t col = fixed_cell(d.x), row = fixed_cell(d.y);
            if (!cell_on_screen(view, col, row) || (t & every) != 0) continue;
            spawn_sparks(spawn, 1, TRAIL_SPARK, static_cast<float>(16 * col + 9),
                         3.0f - 16.0f * static_cast<float>(row), 45.0f);
        }
        if (props != nullptr)
            for (const core::HitProp& cell : props->hit) {
                if (!cell_on_screen(view, cell.x, cell.y)) continue;
                const auto col = static_cast<uint32_t>(cell.x), row = static_cast<uint32_t>(cell.y);
                if (cell.fall_ticks > 30) {
                    // The column staggers neighbouring cells: at the high level column 3 sparks at
                    // steps 2, 7 and 12.
                    if ((t + col) % (high ? 5u : 10u) == 0)
                        spawn_sparks(spawn, 1, TRAIL_SPARK, static_cast<float>(16 * cell.x + 8),
                                     6.0f - 16.0f * static_cast<float>(cell.y), 35.0f);
                } else if (high && (t + row) % 3 == 0) {
                    falling_chip(spawn, core::non_wall_cells(layout, cell.x, cell.y));
                }
            }
        for (const core::CellXY v : vents) {
            const auto countdown = core::vent_countdown(game, v);
            // Steam shows only in the last 60 counts before an eruption; a vent with no countdown
            // is skipped.
            if (!countdown || *countdown > 60 || !cell_on_screen(view, v.x, v.y)) continue;
            if ((t + static_cast<uint32_t>(v.x)) % (high ? 6u : 12u) != 0) continue;
            const Vec2 c = cell_centre(v.x, v.y);
            spawn_steam(spawn, 1, c.x, c.y, 0.0f, 1.0f, 22.0f);
        }
        // This `continue` ends the whole step, so an effect meant for the low level or for this
        // mode has to stand above it.
        if (!high || game.mode == core::Mode::BattleRoyale) continue;
        for (size_t j = 0; j < game.players.size(); ++j) {
            const core::PlayerState& p = game.players[j];
            if (!p.alive || !p.moved || p.ground != core::Ground::OnFloor) continue;
            const int32_t col = fixed_cell(p.x), row = fixed_cell(p.y);
            // The grid test has to precede the map lookup, so that only cells inside the arena are
            // asked for.
            if (!game.in_grid(col, row)) continue;
            const auto feature = core::map_cell_at(game, col, row);
            if (!feature || feature->tag != core::FeatureTag::Water) continue;
            if (!cell_on_screen(view, col, row)) continue;
            // Slot 0 splashes at steps 9 and 18, slot 1 at 4 and 13.
            if ((5 * static_cast<uint32_t>(j) + t) % 9 != 0) continue;
            const Vec2 at = fixed_point(p.x, p.y);
            spawn_droplets(spawn, 2, at.x, at.y - 3.0f, at.y - 5.0f);
        }
    }
}

}  // namespace dunavrel_client::fx
