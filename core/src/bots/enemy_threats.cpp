// Enemy threat windows, by behaviour state and brain.
#include "core/src/bots/enemy_threats.hpp"

#include <algorithm>
#include <span>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/ray_path.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

constexpr uint32_t BODY_TICKS = 24;          // the cell under an enemy
constexpr uint32_t AHEAD_TICKS = 30;         // the cell it faces
constexpr uint32_t CHARGE_FIRST_TICKS = 42;  // a charge's first cell again, then 12 more a cell
constexpr uint32_t CHARGE_TICKS_PER_CELL = 12;
constexpr int CHARGE_CELLS = 7;
constexpr uint32_t PLANT_FUSE_TICKS = 150;  // a sapper's stick goes off this long after planting
constexpr uint32_t PLANT_FLAME_TICKS = 36;
constexpr uint32_t SHOT_TAIL_TICKS = 4;
constexpr uint32_t DROP_DELAY_TICKS = 16;  // a shadow becomes a fall
constexpr uint32_t LANDING_LEAD_TICKS = 4;
constexpr uint32_t LANDING_TAIL_TICKS = 32;
constexpr int32_t IGNITER_REACH = 3;  // rows above and below, and Manhattan distance below 4
constexpr uint32_t IGNITED_BARREL_TICKS = 30;
constexpr uint32_t ECHO_NOW_TICKS = 8;   // the echo's cell now; also the spread of a later one
constexpr int32_t ECHO_LOOK_TICKS = 84;  // how far ahead a replayed trail is read
constexpr int32_t ECHO_STEP_TICKS = 6;
constexpr int32_t ECHO_LEAD = 5;

const EnemyDef* def_of(std::span<const EnemyDef> table, const Enemy& e) {
    return e.kind < table.size() ? &table[e.kind] : nullptr;
}

void add(std::vector<CellThreat>& out, CellXY c, uint32_t start, uint32_t end) {
    out.push_back({c, start, end});
}

uint32_t minus_lead(uint32_t t) {
    return t > LANDING_LEAD_TICKS ? t - LANDING_LEAD_TICKS : 0;
}

// A landing at tick t: deadly a little before and for a while after.
void landing(std::vector<CellThreat>& out, CellXY c, uint32_t t) {
    add(out, c, minus_lead(t), t + LANDING_TAIL_TICKS);
}

// Bodies, the cell faced, and a charger's run of up to seven cells, 12 ticks a cell.
void contact_pass(const GameState& game, const Enemy& e, const EnemyDef* def,
                  std::vector<CellThreat>& out) {
    if (passive_enemy_state(e.state)) return;
    if (def) {
        if (enemy_in(e.state, EnemyState::Disguised) || enemy_in(e.state, EnemyState::Waking))
            return;
        if (!enemy_in(e.state, EnemyState::Scald) && def->escalda != 0) return;
    }
    const CellXY at{cell_of(e.x), cell_of(e.y)};
    add(out, at, 0, BODY_TICKS);
    if (def && def->cerebro == EnemyBrain::Torre) return;
    const CellXY ahead{at.x + dir_dx(e.dir), at.y + dir_dy(e.dir)};
    add(out, ahead, 0, AHEAD_TICKS);
    if (!enemy_in(e.state, EnemyState::ChargeWarn) && !enemy_in(e.state, EnemyState::Charge))
        return;
    CellXY c = ahead;
    for (int i = 0; i < CHARGE_CELLS; ++i) {
        if (!game.in_grid(c.x, c.y) || !is_open_ground(game.cell_at(c.x, c.y))) break;
        add(out, c, 0, CHARGE_FIRST_TICKS + CHARGE_TICKS_PER_CELL * static_cast<uint32_t>(i));
        c = {c.x + dir_dx(e.dir), c.y + dir_dy(e.dir)};
    }
}

// What a brain is about to do: plant, shoot, drop, light barrels.
void brain_pass(const GameState& game, const Enemy& e, const EnemyDef& def,
                std::vector<CellThreat>& out) {
    const CellXY at{cell_of(e.x), cell_of(e.y)};
    const uint32_t t = e.timer;
    switch (def.cerebro) {
        case EnemyBrain::Bombardeia:
            if (enemy_in(e.state, EnemyState::PlantWarn)) {
                const uint8_t power = static_cast<uint8_t>(def.blast_power & 0xFF);
                add_cells(out, blast_cells(game, at.x, at.y, power == 0 ? 1 : power, false).cells,
                          t + PLANT_FUSE_TICKS, t + PLANT_FUSE_TICKS + PLANT_FLAME_TICKS);
            }
            break;
        case EnemyBrain::Torre:
            if (enemy_in(e.state, EnemyState::Aim) || enemy_in(e.state, EnemyState::Fire)) {
                const bool aiming = enemy_in(e.state, EnemyState::Aim);
                const uint32_t start = aiming ? t : 0;
                const uint32_t end =
                    aiming ? t + def.action_ticks + SHOT_TAIL_TICKS : t + SHOT_TAIL_TICKS;
                for (const RayPathCell& r : trace_ray_path(game, at, e.dir, def.alcance, !def.reto))
                    add(out, {r.col, r.row}, start, end);
            }
            break;
        case EnemyBrain::CaiDoTeto:
            if (enemy_in(e.state, EnemyState::Shadow)) landing(out, at, t + DROP_DELAY_TICKS);
            if (enemy_in(e.state, EnemyState::Falling)) landing(out, at, t);
            break;
        default:
            break;
    }
    if (def.lights_barrels == 0) return;
    for (int32_t y = at.y - IGNITER_REACH; y <= at.y + IGNITER_REACH; ++y) {
        for (int32_t x = at.x - IGNITER_REACH; x <= at.x + IGNITER_REACH; ++x) {
            if (manhattan({x, y}, at) > IGNITER_REACH || game.cell_at(x, y).kind() != CELL_BARREL)
                continue;
            add_cells(out, blast_cells(game, x, y, BARREL_POWER, false).cells, 0,
                      IGNITED_BARREL_TICKS);
        }
    }
}

// An echo replays its player's moves `delay` positions late: the cell it stands on now, then
// the cells it will walk through, read from the player's ring of positions.
void echo_trail(const LevelState& level, const Enemy& e, const EnemyDef& def,
                std::vector<CellThreat>& out) {
    if (e.target < 0 || static_cast<size_t>(e.target) >= level.position_rings.size()) return;
    const std::vector<FixedPos>& ring = level.position_rings[static_cast<size_t>(e.target)];
    const auto length = static_cast<int32_t>(ring.size());
    const int32_t delay = def.copy_delay;
    const auto cell_at = [&](int32_t i) -> std::optional<CellXY> {
        if (i < 0 || i >= length) return std::nullopt;
        const FixedPos& p = ring[static_cast<size_t>(i)];
        return CellXY{cell_of(p.x), cell_of(p.y)};
    };
    if (const auto c = cell_at(length - 1 - delay)) add(out, *c, 0, ECHO_NOW_TICKS);
    for (int32_t k = 0; k <= ECHO_LOOK_TICKS; k += ECHO_STEP_TICKS) {
        const auto c = cell_at(length + k + ECHO_LEAD - delay);
        if (!c) continue;
        // It reaches the cell about a step after k: deadly for a spread either side of that.
        const auto reached = static_cast<uint32_t>(k + ECHO_STEP_TICKS);
        add(out, *c, reached - std::min(reached, ECHO_NOW_TICKS), reached + ECHO_NOW_TICKS);
    }
}

// The states whose own timer says when a cell turns deadly.
void state_pass(const LevelState& level, const Enemy& e, const EnemyDef* def,
                std::vector<CellThreat>& out) {
    const CellXY at{cell_of(e.x), cell_of(e.y)};
    const CellXY goal{e.goal_col, e.goal_row};
    const uint32_t t = e.timer;
    switch (static_cast<EnemyState>(e.state)) {
        case EnemyState::Roam:
            if (def && def->cerebro == EnemyBrain::Copia) echo_trail(level, e, *def, out);
            break;
        case EnemyState::JumpWarn:
        case EnemyState::Leap:
            landing(out, goal, t);
            break;
        case EnemyState::ScaldWarn:
            add(out, at, 0, t + (def ? def->escalda : 0) + SHOT_TAIL_TICKS);
            break;
        case EnemyState::Scald:
            add(out, at, 0, t + SHOT_TAIL_TICKS);
            break;
        case EnemyState::Surfaced:
            add(out, goal, 0, t + (def ? def->action_ticks : 0) + SHOT_TAIL_TICKS);
            break;
        case EnemyState::Biting:
            add(out, goal, 0, t + SHOT_TAIL_TICKS);
            break;
        case EnemyState::Crouch:
            landing(out, goal, t + (def ? def->delay : 0));
            break;
        default:
            break;
    }
}

}  // namespace

void enemy_threat_windows(const GameState& game, std::vector<CellThreat>& out) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const std::span<const EnemyDef> table = campaign_of(game).enemies();
    for (const Enemy& e : level->enemies) contact_pass(game, e, def_of(table, e), out);
    for (const Enemy& e : level->enemies) {
        if (const EnemyDef* def = def_of(table, e)) brain_pass(game, e, *def, out);
    }
    for (const Enemy& e : level->enemies) state_pass(*level, e, def_of(table, e), out);
}

}  // namespace dunavrel_core
