// The campaign's own lights, appended last in the frame: open exits, the beacon of a coming
// elevator, glowing enemies and their rays, the objective cells, a stunned boss's rear and the
// boss's own lights.
#include "client/src/match/render_campaign/lights.hpp"

#include "client/src/match/render_campaign/boss_looks.hpp"
#include "client/src/match/render_campaign/marks.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/level_queries.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using S = core::EnemyState;

namespace {

using Rgb = std::array<float, 3>;

// Makes the lights this file appends directly; the last field stays 1 for them all, so callers
// choose just place, radius, intensity and colour.
camera::Light light(draw::Point p, float radius, float intensity, Rgb colour) {
    return {p[0], p[1], radius, intensity, colour, 1.0f};
}

// Cells are 16 units wide and rows count downward while world y points up, hence the minus: cell
// (2, 3) has its centre at (40, -56).
draw::Point cell_centre(int32_t c, int32_t r) {
    return {static_cast<float>(16 * c + 8), -static_cast<float>(16 * r + 8)};
}

// The chain takes at most one branch, picked by kind and state together, so an enemy in a state
// not listed for its kind adds nothing. The place comes from the enemy's current position, without
// blending between steps.
void enemy_lights(const core::GameState& game, const core::Enemy& e,
                  const core::file::EnemyDef& def, std::vector<camera::Light>& out) {
    const std::string_view id = def.id;
    const draw::Point p = draw::world_point(FixedXY{e.x, e.y});
    const auto above = [&](float dy) { return draw::Point{p[0], p[1] + dy}; };
    constexpr Rgb RAY{0.6f, 0.85f, 1.0f};
    if (id == "olho" && core::enemy_in(e.state, S::Aim)) {
        // Rises from 0 with the timer at `aviso` to 1 with the timer at 0; the floor of 1 prevents
        // a division by zero. With `aviso` 40 and 10 ticks left, t is 0.75, giving radius 30.5 and
        // intensity 0.775.
        const float t = 1.0f - static_cast<float>(e.timer) /
                                   static_cast<float>(std::max<uint16_t>(def.aviso, 1));
        out.push_back(light(above(8.0f), 20.0f + 14.0f * t, 0.4f + 0.5f * t, {1.0f, 0.45f, 0.7f}));
    } else if ((id == "olho" || id == "cabo") && core::enemy_in(e.state, S::Fire)) {
        out.push_back(light(above(8.0f), 34.0f, 1.0f, RAY));
        // One light per cell of the path; a radius of 20 exceeds the cell's 16 units, so lights of
        // neighbouring cells overlap.
        for (const core::RayPathCell& c : core::enemy_ray_path(game, e))
            out.push_back(light(cell_centre(c.col, c.row), 20.0f, 0.8f, RAY));
    } else if (id == "alma" && core::enemy_in(e.state, S::Roam)) {
        out.push_back(light(above(7.0f), 18.0f, 0.35f, {0.6f, 0.8f, 1.0f}));
    } else if (id == "nuvem" && core::enemy_in(e.state, S::Scald)) {
        out.push_back(light(p, 24.0f, 0.6f, {1.0f, 0.6f, 0.3f}));
    } else if (id == "ninho" && core::enemy_in(e.state, S::NestSpawn)) {
        out.push_back(light(above(8.0f), 28.0f, 0.7f, {0.85f, 0.5f, 1.0f}));
    } else if (id == "vagalume") {
        // Unlike the other kinds, this one glows in every state; igniting only makes it wider and
        // brighter.
        out.push_back(core::enemy_in(e.state, S::Igniting)
                          ? light(above(11.0f), 34.0f, 0.95f, {1.0f, 0.85f, 0.4f})
                          : light(above(11.0f), 24.0f, 0.7f, {1.0f, 0.9f, 0.45f}));
    } else if (id == "salamandrinha" && e.hot != 0) {
        out.push_back(light(above(4.0f), 26.0f, 0.8f, {1.0f, 0.55f, 0.25f}));
    }
}

// The boss's rear while it is stunned: 16 units behind it, away from its facing.
draw::Point rear_of(const core::BossState& boss) {
    // World y points up, so behind a boss facing Up is the smaller y. The default case serves
    // Right.
    const draw::Point c = draw::world_point(FixedXY{boss.x, boss.y});
    switch (boss.facing) {
        case core::Direction::Up:
            return {c[0], c[1] - 16.0f};
        case core::Direction::Down:
            return {c[0], c[1] + 16.0f};
        case core::Direction::Left:
            return {c[0] + 16.0f, c[1]};
        default:
            return {c[0] - 16.0f, c[1]};
    }
}

}  // namespace

void campaign_lights(const core::GameState& game, const core::LevelState& level,
                     std::span<const core::file::EnemyDef> table, std::vector<camera::Light>& out) {
    if (level.exit_open != 0)
        for (const marks::Exit& x : marks::layout_exits(game)) {
            // An open level still keeps its alternative exit dark until that exit is revealed.
            if (x.alt && level.alt_exit_revealed == 0) continue;
            out.push_back(light(cell_centre(x.cell.x, x.cell.y), 40.0f, 0.75f,
                                x.alt ? Rgb{0.32f, 1.0f, 0.82f} : Rgb{1.0f, 0.8f, 0.38f}));
        }
    // The bound on `ticks` keeps t below 1. At 150 ticks the radius is 36 and the intensity 0.55,
    // or 0.33 in the dim half of the blink.
    if (level.elevator.active != 0 && level.elevator.ticks <= 299)
        if (const std::optional<core::CellXY> exit = core::exit_cells(game)) {
            const float t = static_cast<float>(level.elevator.ticks) / 300.0f;
            // Bit 2 of the match tick flips every four ticks: four at full strength, four at 0.6.
            const float s = (game.tick & 4) == 0 ? 1.0f : 0.6f;
            out.push_back(light(cell_centre(exit->x, exit->y), 26.0f + 20.0f * t,
                                s * (0.3f + 0.5f * t), {1.0f, 0.85f, 0.5f}));
        }
    // An enemy's kind is its index in the table, so a kind past the end is skipped rather than
    // read out of bounds.
    if (!table.empty())
        for (const core::Enemy& e : level.enemies)
            if (e.kind < table.size()) enemy_lights(game, e, table[e.kind], out);
    for (const core::SwitchRecord& s : level.switches) {
        // Only the low 16 bits of the cell decide between green and red; higher bits are masked
        // off.
        const bool done = (game.cell_at(s.x, s.y).bits & 0xFFFF) == 0x010E;
        out.push_back(light(cell_centre(s.x, s.y), 22.0f, 0.5f,
                            done ? Rgb{0.45f, 1.0f, 0.6f} : Rgb{1.0f, 0.35f, 0.3f}));
    }
    // Levels without a boss end here, so lights that don't depend on one must be appended above.
    if (!level.boss) return;
    if (level.boss->phase.tag == core::BossPhaseTag::Atordoada)
        out.push_back(light(rear_of(*level.boss), 44.0f, 0.9f, {1.0f, 0.6f, 0.25f}));
    append_boss_lights(game, *level.boss, out);
}

void feed_campaign_lights(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr || inputs::effects(world) == 0 ||
        !world.contains_resource<camera::Lighting>())
        return;
    // Safe to dereference the running match below: a level was found, and it lives inside that
    // match.
    auto lighting = world.resource_mut<camera::Lighting>();
    campaign_lights(inputs::running_match(world)->game, *level, inputs::enemy_table(),
                    lighting->lights);
}

}  // namespace dunavrel_client::render_campaign
