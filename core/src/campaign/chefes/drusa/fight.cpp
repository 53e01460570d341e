// Drusa's fight: its heading, the lane walk, the claw, the crystals, the spin and its windows,
// and the back edge that is its one weak spot.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/aim.hpp"
#include "core/src/campaign/chefes/drusa/drusa.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {
namespace {

constexpr int32_t DEFAULT_SPEED = 4;
constexpr uint16_t DEFAULT_REST = 240;
constexpr uint16_t DEFAULT_SPIN = 120;
constexpr uint16_t DEFAULT_SPIN_REST = 210;

// Stops at 0. A plain decrement of an unsigned 0 would wrap to 65535 and restart the timer.
uint16_t count_down(uint16_t v) {
    return v > 0 ? static_cast<uint16_t>(v - 1) : 0;
}

void drusa_cue(GameState& game, const BossState& boss, uint8_t which) {
    const CellXY c = drusa_cell(boss);
    game.events.push_back(GameEvent::boss_cue(BossKind::Drusa, which, c.x, c.y));
}

// Kinds of cell that the claw strip and the spin ring leave out. Props are not among them, so a
// cell holding a prop stays in both.
bool excluded_kind(uint8_t k) {
    return k == CELL_WALL || k == CELL_CART || k == CELL_CRYSTAL || k == CELL_LEVER ||
           k == CELL_SWITCH || k == CELL_DOOR;
}

bool drusa_centred(const BossState& boss) {
    return on_centre_line(boss.x) && on_centre_line(boss.y);
}

// Runs the turn. aux_a holds the ticks left of a turn and aux_b the ticks spent off axis. While a
// turn runs the target is not looked at again, and heading takes over facing only on its last
// tick, so claws and the back edge keep the old heading until then.
void track_nearest(GameState& game, BossState& boss) {
    if (boss.aux_a > 0) {
        if (--boss.aux_a == 0) {
            boss.heading = boss.facing;
            boss.aux_b = 0;
        }
        return;
    }
    // aux_d is the number of ticks left of a step. The off-axis count pauses during a step and is
    // not cleared.
    if (boss.aux_d > 0) return;
    const auto t = drusa_nearest_target(game, boss.x, boss.y, false);
    if (!t) return;
    const Direction dir = direction_toward(drusa_cell(boss), *t);
    if (dir == boss.heading) {
        boss.aux_b = 0;
        return;
    }
    // Counts ticks on which the wanted direction differs from the heading, whichever direction
    // that is. A target that moves from one side to another does not restart the count; only a
    // return to the heading or a new turn clears it.
    boss.aux_b = saturating_inc(boss.aux_b);
    if (boss.aux_b >= DRUSA_OFF_AXIS_TICKS) drusa_turn_to(game, boss, dir);
}

int32_t walk_speed(const BossState& boss, const BossDef& def) {
    const auto* walk = first_cycle_move<file::Andar>(boss, def);
    // The lower bound keeps CELL_UNITS / speed from dividing by zero, and the upper bound keeps
    // the result at 1 or more, so a step has at least one tick.
    return walk ? std::clamp(walk->velocidade, 1, CELL_UNITS) : DEFAULT_SPEED;
}

// Needs aux_d above 0, because the decrement below would wrap from 0.
void move_one_tick(BossState& boss, int32_t speed) {
    boss.x += dir_dx(boss.facing) * speed;
    boss.y += dir_dy(boss.facing) * speed;
    if (--boss.aux_d == 0) {
        // Snapping to the centre makes up for the rounding in the tick count. If a cell were 100
        // units and the speed 7, 14 ticks would cover 98, and without the snap drusa_centred would
        // refuse the next step.
        boss.x = cell_centre(cell_of(boss.x));
        boss.y = cell_centre(cell_of(boss.y));
    }
}

// Whether the body's leading edge may move one cell towards `dir`.
bool step_allowed(const GameState& game, const BossState& boss, Direction dir,
                  const std::vector<DrusaTarget>& targets) {
    // Only the row or column just outside the body on the side of travel is tested, since the
    // other cells of the new position are already under the body.
    const BodyRange r = boss_body_range(boss);
    std::vector<CellXY> edge;
    if (is_vertical(dir)) {
        const int32_t row = dir == Direction::Up ? r.row_min - 1 : r.row_max + 1;
        for (int32_t col = r.col_min; col <= r.col_max; ++col) edge.push_back({col, row});
    } else {
        const int32_t col = dir == Direction::Left ? r.col_min - 1 : r.col_max + 1;
        for (int32_t row = r.row_min; row <= r.row_max; ++row) edge.push_back({col, row});
    }
    return std::ranges::all_of(edge, [&](CellXY c) {
        // Must come first, as the cell and flame lookups below index the grid.
        if (!game.in_grid(c.x, c.y)) return false;
        const uint8_t k = game.cell_at(c.x, c.y).kind();
        if (k != CELL_FLOOR && k != CELL_ITEM && k != CELL_GOLD) return false;
        if (game.flames[cell_index(c.x, c.y, game.width)].burn > 0) return false;
        if (blocking_dynamite_at(game, c.x, c.y)) return false;
        // Any standing player blocks the step, including one that Drusa's moves could not hurt, so
        // it does not walk onto a miner.
        return std::ranges::none_of(targets, [&](const DrusaTarget& t) { return t.cell == c; });
    });
}

void drusa_walk(GameState& game, BossState& boss, const BossDef& def) {
    const int32_t speed = walk_speed(boss, def);
    // A step under way is finished before any other condition is looked at, so the end of the
    // walking time cannot leave the body between two cells.
    if (boss.aux_d > 0) {
        move_one_tick(boss, speed);
        return;
    }
    if (boss.aux_a > 0 || boss.aux_c == 0 || !drusa_centred(boss)) return;
    const auto t = drusa_nearest_target(game, boss.x, boss.y, false);
    if (!t) return;
    const CellXY here = drusa_cell(boss);
    Direction dir = Direction::None;
    // Steps go across the heading, never along it. The lane is the target's column or row, held to
    // one cell either side of the start: with the start at column 10 and a target at column 14 the
    // lane is 11, so Drusa takes one step right and waits there.
    if (is_vertical(boss.heading)) {
        const int32_t lane = std::clamp(t->x, def.start.x - 1, def.start.x + 1);
        if (lane != here.x) dir = lane > here.x ? Direction::Right : Direction::Left;
    } else {
        const int32_t lane = std::clamp(t->y, def.start.y - 1, def.start.y + 1);
        if (lane != here.y) dir = lane > here.y ? Direction::Down : Direction::Up;
    }
    if (dir == Direction::None || !step_allowed(game, boss, dir, drusa_targets(game))) return;
    // Only facing changes here. The heading stays, so Drusa strafes and its back edge remains on
    // the same side.
    boss.facing = dir;
    // The first tick of movement happens at once, so the step lasts exactly CELL_UNITS / speed
    // ticks, this one included.
    boss.aux_d = static_cast<uint16_t>(CELL_UNITS / speed);
    move_one_tick(boss, speed);
}

void advance_and_plan(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    // The cast lets 255 wrap to 0, which on_damaged uses to restart the cycle at its first move.
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    boss.aux_e = 0;
    drusa_plan_move(game, boss, def, difficulty);
}

// Tracking and walking run before the timer check, so a turn that ends or starts on this tick is
// already visible in aux_a when the next move is considered.
void roam(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    track_nearest(game, boss);
    drusa_walk(game, boss, def);
    const uint16_t before = boss.aux_c;
    boss.aux_c = count_down(boss.aux_c);
    // Walking time is over when aux_c was 1 or 0. If a step or turn is still running then, aux_c
    // rests at 0 and the check repeats each tick until both are done.
    if (before > 1 || boss.aux_d > 0 || boss.aux_a > 0) return;
    // aux_e counts failed plans of the current move. Zero means the last move went through, so the
    // cycle goes on; 1 to 7 tries the same move again; at 8 the move is given up and the next one
    // is planned.
    if (boss.aux_e == 0) {
        boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    } else if (boss.aux_e >= DRUSA_MAX_ATTEMPTS) {
        boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
        boss.aux_e = 0;
    }
    drusa_plan_move(game, boss, def, difficulty);
}

// A phase that ends on the tick finding at most 1 left; true on that tick.
bool ends(BossPhase& p) {
    if (p.ticks <= 1) return true;
    --p.ticks;
    return false;
}

// Picks the heading after a spin, which decides where the back edge lies during the window.
// Without a target it turns a quarter away from the old heading, to either side.
void end_spin(GameState& game, BossState& boss, const BossDef& def, size_t stage) {
    const auto t = drusa_nearest_target(game, boss.x, boss.y, false);
    bool sideways = is_vertical(boss.heading);
    if (t) {
        const CellXY here = drusa_cell(boss);
        // The new heading lies across the longer distance to the target. A miner 1 column and 4
        // rows away gives Left or Right, so neither the front nor the back points at them. Equal
        // distances give Up or Down.
        sideways = std::abs(t->x - here.x) < std::abs(t->y - here.y);
    }
    // One number is drawn whichever axis was chosen, so the generator advances by the same amount
    // in every case.
    const uint64_t draw = next_u64(game.rng);
    const bool second = (draw & 1) != 0;
    if (sideways) {
        boss.heading = second ? Direction::Right : Direction::Left;
    } else {
        boss.heading = second ? Direction::Down : Direction::Up;
    }
    // weak_spot_at refuses hits while aux_a is above 0 and Janela does not count it down, so it
    // has to be 0 going into the window.
    boss.aux_a = 0;
    boss.aux_b = 0;
    drusa_cue(game, boss, DRUSA_CUE_SPIN_END);
    game.events.push_back(GameEvent::unit(EventKind::BossExposed));
    const auto timings = drusa_spin_timings(def, stage);
    boss.phase = timed_phase(BossPhaseTag::Janela,
                             timings ? std::max<uint16_t>(timings->second, 1) : DEFAULT_SPIN_REST);
}

// Holds no fields: all the state of a fight lives in BossState, which is why one const object can
// serve every fight.
class Drusa final : public BossBehaviour {
  public:
    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        boss.cycle = 0;
        boss.heading = Direction::Down;
        // The plan writes boss.phase itself, either the move's warning or a walk, and the return
        // value is a copy of it.
        drusa_plan_move(game, boss, def, difficulty);
        return boss.phase;
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        const uint16_t hold = boss.aux_f;
        boss.aux_f = count_down(boss.aux_f);
        // Finished crystals stay in boss.cells for the hold: set to 50, aux_f reads 1 on the 50th
        // tick after and the list is emptied. In Cristais the same list holds the cells about to
        // be struck, so it must not be cleared then.
        if (hold <= 1 && boss.phase.tag != BossPhaseTag::Cristais) boss.cells.clear();
        const size_t stage = stage_for_health(boss, def);
        BossPhase& p = boss.phase;
        switch (p.tag) {
            case BossPhaseTag::Anda:
                roam(game, boss, def, difficulty);
                return;
            case BossPhaseTag::Garra:
                if (!ends(p)) return;
                if (const auto* claw = first_cycle_move<file::Garra>(def, stage)) {
                    // The strip is worked out again at the moment of the blow. Drusa neither walks
                    // nor turns in Garra, so it differs from the planned one only where the grid
                    // has changed meanwhile.
                    const std::vector<CellXY> strip =
                        drusa_claw_cells(game, boss, claw->largura, claw->alcance);
                    drusa_hit_cells(game, strip);
                    if (!strip.empty()) {
                        // One cue stands for the whole strip. Cells can be missing from it, so
                        // this is the middle of the list, not always the middle of the area.
                        const CellXY mid = strip[strip.size() / 2];
                        game.events.push_back(
                            GameEvent::boss_cue(BossKind::Drusa, DRUSA_CUE_CLAW, mid.x, mid.y));
                    }
                }
                // The damage is already done at this point; Golpe is only the pause before the
                // window opens.
                boss.phase = BossPhase{BossPhaseTag::Golpe, DRUSA_SLAM_TICKS};
                return;
            case BossPhaseTag::Golpe: {
                if (!ends(p)) return;
                const auto* claw = first_cycle_move<file::Garra>(def, stage);
                boss.phase =
                    timed_phase(BossPhaseTag::Janela,
                                claw ? std::max<uint16_t>(claw->recuperacao, 1) : DEFAULT_REST);
                game.events.push_back(GameEvent::unit(EventKind::BossExposed));
                return;
            }
            case BossPhaseTag::Janela:
                if (ends(p)) advance_and_plan(game, boss, def, difficulty);
                return;
            case BossPhaseTag::Cristais: {
                // Drusa goes on tracking while the crystals are announced, so a turn can start
                // here and close its weak spot.
                track_nearest(game, boss);
                if (!ends(p)) return;
                const std::vector<CellXY> cells = boss.cells;
                drusa_hit_cells(game, cells);
                for (size_t i = 0; i < cells.size(); ++i) {
                    game.events.push_back(GameEvent::boss_cue(
                        BossKind::Drusa, i == 0 ? DRUSA_CUE_FIRST_CRYSTAL : DRUSA_CUE_CRYSTAL,
                        cells[i].x, cells[i].y));
                }
                // Set before planning, because the next move may be crystals again: their plan
                // replaces the cells and puts aux_f back to 0.
                boss.aux_f = DRUSA_CRYSTAL_HOLD;
                advance_and_plan(game, boss, def, difficulty);
                return;
            }
            case BossPhaseTag::Giro: {
                if (!ends(p)) return;
                const auto timings = drusa_spin_timings(def, stage);
                // The ring is struck on the tick the spin starts, and then on each tick of Gira.
                drusa_hit_cells(game, drusa_ring_cells(game, boss));
                drusa_cue(game, boss, DRUSA_CUE_SPIN);
                boss.phase =
                    timed_phase(BossPhaseTag::Gira,
                                timings ? std::max<uint16_t>(timings->first, 1) : DEFAULT_SPIN);
                return;
            }
            case BossPhaseTag::Gira:
                // Striking comes before the end test, so the last tick of the spin hurts as well.
                drusa_hit_cells(game, drusa_ring_cells(game, boss));
                if (ends(p)) end_spin(game, boss, def, stage);
                return;
            default:
                // Any phase not handled above goes back to walking with aux_c as it stands; if
                // that is 0, the next roam may plan a move at once.
                boss.phase = BossPhase{BossPhaseTag::Anda};
                return;
        }
    }

    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        if (ticks_left == DRUSA_INTRO_CUE_AT) drusa_cue(game, boss, DRUSA_CUE_INTRO);
    }

    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        // The back edge is closed for the whole of a turn, whatever the phase.
        if (boss.hidden || boss.aux_a > 0) return false;
        switch (boss.phase.tag) {
            case BossPhaseTag::Anda:
            case BossPhaseTag::Garra:
            case BossPhaseTag::Golpe:
            case BossPhaseTag::Janela:
            case BossPhaseTag::Cristais:
            // Giro is only the warning, so the back can still be hit. The spin itself, Gira, falls
            // to the default and cannot be hurt.
            case BossPhaseTag::Giro: {
                const std::vector<CellXY> back = boss_back_cells(boss);
                return std::ranges::find(back, CellXY{col, row}) != back.end();
            }
            default:
                return false;
        }
    }

    bool hit_test(const BossState& boss, const BossDef& def, int32_t col, int32_t row,
                  HitKind) const override {
        // The kind of hit makes no difference: only the back edge counts.
        return weak_spot_at(boss, def, col, row);
    }

    // Damage breaks off a claw, a window or a spin warning and sends Drusa walking. Crystals
    // already announced carry on, and so does a walk.
    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        switch (boss.phase.tag) {
            case BossPhaseTag::Garra:
            case BossPhaseTag::Golpe:
            case BossPhaseTag::Janela:
            case BossPhaseTag::Giro:
                boss.phase = BossPhase{BossPhaseTag::Anda};
                boss.aux_c = DRUSA_BROKEN_OFF_WALK;
                // With aux_e at 0, roam moves on to the next move after the walk instead of
                // repeating the one that was broken off.
                boss.aux_e = 0;
                break;
            default:
                break;
        }
        const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
        if (stage == boss.stage) return;
        boss.stage = stage;
        // Both roam and advance_and_plan add 1 before planning, so 255 wraps to 0 and the new
        // stage opens with the first move of its cycle.
        boss.cycle = 255;
        boss.stage_ticks = 0;
        boss.aux_e = 0;
        game.events.push_back(GameEvent::boss_stage(stage));
        drusa_cue(game, boss, DRUSA_CUE_STAGE);
    }

    void on_defeated(GameState& game, BossState& boss) const override {
        drusa_cue(game, boss, DRUSA_CUE_DEFEATED);
    }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return drusa_warning_cells(game, boss);
    }

    void add_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        drusa_danger_cells(game, boss, out);
    }

    void add_attack_cells(const GameState&, const BossState& boss,
                          std::vector<CellXY>& out) const override {
        drusa_attack_cells(boss, out);
    }

    int32_t bot_attack_bonus(const GameState&, const BossState& boss, const BossDef&,
                             std::span<const CellXY> bomb_cells) const override {
        return drusa_attack_bonus(boss, bomb_cells);
    }
};

}  // namespace

std::vector<DrusaTarget> drusa_targets(const GameState& game) {
    std::vector<DrusaTarget> out;
    for (const PlayerState& p : game.players) {
        if (!p.standing()) continue;
        out.push_back({{cell_of(p.x), cell_of(p.y)}, vulnerable(p)});
    }
    return out;
}

std::optional<CellXY> drusa_nearest_target(const GameState& game, int32_t x, int32_t y,
                                           bool only_exposed) {
    const CellXY from{cell_of(x), cell_of(y)};
    std::optional<CellXY> best;
    for (const DrusaTarget& t : drusa_targets(game)) {
        if (only_exposed && !t.exposed) continue;
        // The strict comparison lets the earlier player win a tie.
        if (!best || manhattan(t.cell, from) < manhattan(*best, from)) best = t.cell;
    }
    return best;
}

// Records the goal in facing and leaves heading alone. track_nearest counts the turn down, and it
// runs only in Anda and Cristais.
void drusa_turn_to(GameState& game, BossState& boss, Direction dir) {
    boss.aux_a = DRUSA_TURN_TICKS;
    boss.aux_b = 0;
    boss.facing = dir;
    drusa_cue(game, boss, DRUSA_CUE_TURN);
}

void drusa_hit_cells(GameState& game, std::span<const CellXY> cells) {
    // Going through the players rather than the cells means that a cell listed twice still strikes
    // a player once.
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.standing() || !vulnerable(p)) continue;
        const CellXY at{cell_of(p.x), cell_of(p.y)};
        if (std::ranges::find(cells, at) != cells.end()) strike_player(game, i);
    }
}

std::vector<CellXY> drusa_claw_cells(const GameState& game, const BossState& boss, uint8_t width,
                                     uint8_t depth) {
    std::vector<CellXY> out;
    if (depth == 0) return out;
    // Makes the width odd so the strip is centred on the body. Width 3 gives spread 2, three cells
    // and offsets -1 to 1; width 4 gives spread 3 and also three cells; width 0 gives a single
    // cell.
    const int32_t spread = std::max<int32_t>(width - 1, 0);
    const int32_t across = spread | 1;
    const int32_t first = -(spread / 2);
    const BodyRange r = boss_body_range(boss);
    const CellXY mid = drusa_cell(boss);
    // Distance is the outer loop, so the cells nearest the body come first. The count starts at
    // the body's edge, not at its centre.
    for (int32_t k = 1; k <= depth; ++k) {
        for (int32_t i = 0; i < across; ++i) {
            const int32_t off = first + i;
            CellXY c{};
            switch (boss.heading) {
                case Direction::Up:
                    c = {mid.x + off, r.row_min - k};
                    break;
                case Direction::Down:
                    c = {mid.x + off, r.row_max + k};
                    break;
                case Direction::Left:
                    c = {r.col_min - k, mid.y + off};
                    break;
                // Takes Right and also any heading other than the three above.
                default:
                    c = {r.col_max + k, mid.y + off};
                    break;
            }
            // Each cell is judged alone: a wall drops out of the strip, but the cells behind it
            // stay in.
            if (!game.in_grid(c.x, c.y) || excluded_kind(game.cell_at(c.x, c.y).kind())) continue;
            out.push_back(c);
        }
    }
    return out;
}

std::vector<CellXY> drusa_ring_cells(const GameState& game, const BossState& boss) {
    std::vector<CellXY> out;
    const BodyRange r = boss_body_range(boss);
    // An empty body range has no ring; without this the loops could still produce cells.
    if (r.col_max < r.col_min || r.row_max < r.row_min) return out;
    for (int32_t row = r.row_min - 1; row <= r.row_max + 1; ++row) {
        // Goes one cell past the body on each side. A 3 x 3 body gives 25 cells less its own 9, so
        // at most 16.
        for (int32_t col = r.col_min - 1; col <= r.col_max + 1; ++col) {
            const bool body =
                col >= r.col_min && col <= r.col_max && row >= r.row_min && row <= r.row_max;
            if (body || !game.in_grid(col, row)) continue;
            if (excluded_kind(game.cell_at(col, row).kind())) continue;
            out.push_back({col, row});
        }
    }
    return out;
}

std::optional<std::pair<uint16_t, uint16_t>> drusa_spin_timings(const BossDef& def, size_t stage) {
    const auto* spin = first_cycle_move<file::Giro>(def, stage);
    if (!spin) return std::nullopt;
    return std::pair{spin->duracao, spin->janela};
}

const BossBehaviour& drusa_behaviour() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Drusa druse;
    return druse;
}

}  // namespace dunavrel_core
