// What the train reports: the track warned before and during a run, the steam before a burst,
// the timed sweep of a run for the bots, their goals and attack cells, the threat to a rail
// cell, and the forecast's step that lets the train carry a stick.
#include "core/src/campaign/chefes/maria_fumaca/reports.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/maria_fumaca/maria_fumaca.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core {
namespace {

// How long past the burst the steam still counts as danger.
constexpr int32_t STEAM_TAIL = 4;
// The bot's timing window for a stick the train picks up, in ticks after it gets there.
constexpr int32_t THREAT_EARLIEST = 30;
// Counted from `ticks`: a stick laid with 130 ticks to spare before the locomotive arrives scores
// nothing.
constexpr int32_t THREAT_LATEST = 125;
constexpr int32_t THREAT_SURE = 98;
// A phase value the forecast's scratch train carries, never seen in play.
constexpr uint8_t FORECAST_MARK = 0xfe;

// The phases in which a prepared run can lie ahead or be under way. The threat score and the
// forecast treat the train as idle in every other phase.
bool running_phase(BossPhaseTag tag) {
    return tag == BossPhaseTag::Para || tag == BossPhaseTag::Apito || tag == BossPhaseTag::Corre ||
           tag == BossPhaseTag::Vapor;
}

// Cutting back to five pieces keeps the copy sound for `train_record_sound`, and the caller's
// record stays as it was.
BossState without_riding_bomb(const BossState& boss) {
    BossState copy = boss;
    if (copy.pieces.size() > TRAIN_ELEMENTS) copy.pieces.resize(TRAIN_ELEMENTS);
    return copy;
}

}  // namespace

// Adds up the timers still standing before the run. A stopped train with 20 ticks left, `aux_e` 45
// and `aux_f` 30 answers 95; once in Apito only the phase's own ticks count. In Para a zero
// `aux_e` means no run is prepared. Neither the route nor the record's soundness is checked here,
// so callers test both themselves.
std::optional<int32_t> ticks_until_train_moves(const BossState& boss) {
    const BossPhase& p = boss.phase;
    switch (p.tag) {
        case BossPhaseTag::Para:
            if (boss.aux_e == 0) return std::nullopt;
            return int32_t{p.ticks} + boss.aux_e + boss.aux_f;
        case BossPhaseTag::Apito:
            return int32_t{p.ticks};
        case BossPhaseTag::Corre:
            return 0;
        case BossPhaseTag::Vapor:
            return int32_t{p.ticks} + boss.aux_e;
        default:
            return std::nullopt;
    }
}

std::optional<WarningCells> train_warning_cells(const GameState& game, const BossState& boss) {
    if (!train_record_sound(boss)) return std::nullopt;
    const BossPhase& p = boss.phase;
    switch (p.tag) {
        case BossPhaseTag::Apito:
            return WarningCells{route_danger_cells(game, boss, boss.cells), p.ticks, p.total};
        case BossPhaseTag::Corre:
            // Zero ticks left of a total of one: the run is already on. The route loses its cells
            // as the locomotive reaches them, so the warned track shrinks during the run.
            return WarningCells{route_danger_cells(game, boss, boss.cells), 0, 1};
        case BossPhaseTag::Vapor: {
            const BossDef* def = level_boss_def(game);
            if (!def) return std::nullopt;
            const auto timings = steam_timings(*def, boss.stage);
            // The phase ticks count down through the warning and then the burst, whose length is
            // `timings->second`. With 50 ticks left and a burst of 20 the warning has 30 to go;
            // from 20 down there is nothing left to warn of.
            if (!timings || p.ticks <= timings->second) return std::nullopt;
            return WarningCells{train_side_cells(game, boss),
                                static_cast<uint16_t>(p.ticks - timings->second), timings->first};
        }
        default:
            return std::nullopt;
    }
}

// Plays the run on a copy, one tick at a time, and notes when the elements' boxes cover each cell.
// Tick `delay + 1` is the first that moves, and the horizon counts from now: a delay of 400 leaves
// 20 ticks of movement, and one of 420 or more yields no window. Windows are appended, so `out`
// may already hold others.
void train_sweep_danger(int32_t width, int32_t height, const BossState& boss, int32_t delay,
                        std::vector<DangerWindow>& out) {
    if (!train_record_sound(boss) || width <= 0 || height <= 0) return;
    BossState copy = without_riding_bomb(boss);
    const int32_t speed = std::max<int32_t>(boss.aux_b, 1);
    struct Seen {
        CellXY cell;
        int32_t first = 0;
        int32_t last = 0;
    };
    std::vector<Seen> seen;
    // Maps a grid cell to its entry in `seen`, -1 while untouched, which spares a search through
    // the list for every covered cell on every tick.
    std::vector<int32_t> index(static_cast<size_t>(width * height), -1);
    for (int32_t t = 1; t <= TRAIN_SWEEP_TICKS; ++t) {
        if (t <= delay) continue;
        // The route empties on the tick the train arrives. That tick's cells are still recorded
        // below; the parked train after it is not.
        if (copy.cells.empty()) break;
        (void)advance_train(copy, speed);
        const TrainPlacement at = train_car_positions(copy);
        for (size_t e = 0; e < TRAIN_ELEMENTS; ++e) {
            if (at[e].dir == Direction::None) continue;
            const int32_t reach = e == 0 ? LOCOMOTIVE_REACH : CAR_REACH;
            const int32_t hx = runs_along_x(at[e].dir) ? reach : HALF_CELL * 2;
            const int32_t hy = runs_along_x(at[e].dir) ? HALF_CELL * 2 : reach;
            // The box is drawn in by one unit on each side, so a cell it meets merely at the edge
            // is not counted.
            for (int32_t row = cell_of(at[e].y - hy + 1); row <= cell_of(at[e].y + hy - 1); ++row) {
                for (int32_t col = cell_of(at[e].x - hx + 1); col <= cell_of(at[e].x + hx - 1);
                     ++col) {
                    // This has to come before the index is computed: a column outside the grid
                    // would otherwise land in a neighbouring row or outside the vector.
                    if (col < 0 || row < 0 || col >= width || row >= height) continue;
                    int32_t& i = index[cell_index(col, row, width)];
                    if (i < 0) {
                        i = static_cast<int32_t>(seen.size());
                        seen.push_back({{col, row}, t, t});
                    } else {
                        // A cell left and covered again keeps one window spanning both visits.
                        // First covered at tick 10 and last at 40, it is reported as 4 to 46.
                        seen[static_cast<size_t>(i)].last = t;
                    }
                }
            }
        }
    }
    for (const Seen& s : seen) {
        out.push_back({s.cell.x, s.cell.y, std::max(s.first - TRAIN_SWEEP_MARGIN, 0),
                       s.last + TRAIN_SWEEP_MARGIN});
    }
}

// A whistling train is swept with the remaining whistle as its delay, a running one with none. A
// stopped train adds nothing here, even with a run prepared.
void train_danger_cells(const GameState& game, const BossState& boss,
                        std::vector<DangerWindow>& out) {
    if (!train_record_sound(boss)) return;
    const BossPhase& p = boss.phase;
    switch (p.tag) {
        case BossPhaseTag::Apito:
            train_sweep_danger(game.width, game.height, boss, p.ticks, out);
            return;
        case BossPhaseTag::Corre:
            train_sweep_danger(game.width, game.height, boss, 0, out);
            return;
        case BossPhaseTag::Vapor: {
            const int32_t d = steam_duration(level_boss_def(game), boss);
            for (const CellXY c : train_side_cells(game, boss)) {
                // With 50 ticks left and a duration of 20 the window is 30 to 54. Once the burst
                // has begun the start is held at 0.
                out.push_back({c.x, c.y, std::max(p.ticks - d, 0), p.ticks + STEAM_TAIL});
            }
            return;
        }
        default:
            return;
    }
}

// Offers at most one cell. While cars remain it lies on the coming route, and for a bare
// locomotive it lies beside the end of that route. A train that already carries a stick gives no
// goal.
void train_goal_cells(const GameState& game, const BossState& boss, std::vector<CellXY>& out) {
    if (!train_record_sound(boss) || riding_bomb(boss) || boss.cells.empty()) return;
    const BossPhaseTag tag = boss.phase.tag;
    const bool moving =
        (tag == BossPhaseTag::Apito || tag == BossPhaseTag::Corre || tag == BossPhaseTag::Vapor) &&
        boss.aux_b != 0;
    // The same `aux_e` test as in `ticks_until_train_moves`: without it a stopped train has no run
    // to prepare for.
    const bool prepared = tag == BossPhaseTag::Para && boss.aux_b != 0 && boss.aux_e != 0;
    if (!moving && !prepared) return;
    if (cars_left(boss) > 0) {
        // The third route cell, and only before the whistle. With cars left, a whistling or
        // running train leaves `out` unchanged.
        if ((tag == BossPhaseTag::Para || tag == BossPhaseTag::Vapor) && boss.cells.size() >= 3) {
            out.push_back(boss.cells[2]);
        }
        return;
    }
    const CellXY e = boss.cells.back();
    // The last leg gives the direction of arrival. A route of one cell has no cell before it, so
    // the locomotive's own cell stands in.
    const CellXY p = boss.cells.size() >= 2 ? boss.cells[boss.cells.size() - 2]
                                            : CellXY{cell_of(boss.x), cell_of(boss.y)};
    const bool vertical = std::abs(e.y - p.y) > std::abs(e.x - p.x);
    // Two cells off, across the arrival, which leaves one cell between the goal and the track.
    // Arriving from (9,5) at (10,5) tries (10,3) first, then (10,7); if neither is open there is
    // no goal.
    const std::array<CellXY, 2> beside =
        vertical ? std::array<CellXY, 2>{CellXY{e.x - 2, e.y}, CellXY{e.x + 2, e.y}}
                 : std::array<CellXY, 2>{CellXY{e.x, e.y - 2}, CellXY{e.x, e.y + 2}};
    for (const CellXY c : beside) {
        if (open_floor(game, c)) {
            out.push_back(c);
            return;
        }
    }
}

namespace {

// `min_ticks` rules out a window too close to its end to be worth starting an attack.
bool boiler_exposed(const BossState& boss, uint16_t min_ticks) {
    return train_record_sound(boss) && boss.phase.tag == BossPhaseTag::Caldeira &&
           boss.phase.ticks >= min_ticks && cars_left(boss) == 0;
}

}  // namespace

void train_attack_cells(const GameState& game, const BossState& boss, std::vector<CellXY>& out) {
    if (!boiler_exposed(boss, BOILER_ATTACK_TICKS)) return;
    const std::vector<CellXY> cells = locomotive_cells(game.width, game.height, boss);
    out.insert(out.end(), cells.begin(), cells.end());
}

// A flat bonus however many of the bomb's cells hit the locomotive. Unlike the attack cells, it
// also requires that no invulnerability is left.
int32_t train_attack_bonus(const GameState& game, const BossState& boss,
                           std::span<const CellXY> bomb_cells) {
    if (!boiler_exposed(boss, BOILER_ATTACK_TICKS) || boss.invulnerable != 0) return 0;
    const std::vector<CellXY> cells = locomotive_cells(game.width, game.height, boss);
    const bool on = std::ranges::any_of(
        bomb_cells, [&](CellXY c) { return std::ranges::find(cells, c) != cells.end(); });
    return on ? BOILER_BONUS : 0;
}

// Scores a route cell by the lead between `ticks` and the locomotive's front arriving there. Cells
// off the route score 0, as does every cell when no car is left to blow up or a stick already
// rides.
int32_t train_threatens_cell(const BossState& boss, int32_t col, int32_t row, int32_t ticks) {
    if (!train_record_sound(boss) || riding_bomb(boss) || cars_left(boss) == 0 ||
        boss.cells.empty() || !running_phase(boss.phase.tag)) {
        return 0;
    }
    const std::optional<int32_t> f = ticks_until_train_moves(boss);
    // The zero test on `aux_b` also guards the division below.
    if (!f || boss.aux_b == 0) return 0;
    const auto at = std::ranges::find(boss.cells, CellXY{col, row});
    if (at == boss.cells.end()) return 0;
    const auto i = static_cast<int32_t>(at - boss.cells.begin());
    const CellXY first = boss.cells.front();
    const int32_t d =
        std::abs(cell_centre(first.x) - boss.x) + std::abs(cell_centre(first.y) - boss.y);
    // The way to the first route cell, then one cell per route index, less the reach of the
    // locomotive's front. With 30 ticks to wait, 1712 units to go and a speed of 24, that is 30 +
    // 1200 / 24 = 80. A cell already under the front counts as reached when the run starts.
    const int32_t l = *f + std::max(d + CELL_UNITS * i - LOCOMOTIVE_REACH, 0) / boss.aux_b;
    if (l <= ticks || l - ticks < THREAT_EARLIEST || l - ticks > THREAT_LATEST) return 0;
    // An arrival while the train is still invulnerable is worth nothing.
    const int32_t m = l > boss.invulnerable ? TRAIN_THREAT_SCORE : 0;
    // True while `ticks` falls before the last `aux_e` ticks of the wait. With 105 ticks to wait
    // and `aux_e` 45, that holds for `ticks` below 60. Shorter leads than THREAT_SURE score only
    // then.
    const bool early = std::max(*f - int32_t{boss.aux_e}, 0) > ticks;
    return (l - ticks >= THREAT_SURE || early) ? m : 0;
}

// Steps the train by one tick in a scratch copy of the game. The first call rewrites the phase
// into a plain wait followed by a run; later calls recognise the mark and go on from there.
void maria_fumaca_train_mover(GameState& scratch) {
    auto* level = std::get_if<LevelState>(&scratch.mode_state);
    if (!level || !level->boss || scratch.mode == Mode::BattleRoyale) return;
    BossState& boss = *level->boss;
    if (boss.kind != BossKind::MariaFumaca || !train_record_sound(boss)) return;
    BossPhase& p = boss.phase;
    if (p.target != FORECAST_MARK) {
        // The first tick of the forecast: the wait before the prepared run, or nothing to run.
        const std::optional<int32_t> wait = ticks_until_train_moves(boss);
        // A train that already carries a stick is parked for the whole forecast, so a stick found
        // riding further down was boarded by this function.
        const bool runs = running_phase(p.tag) && wait && boss.aux_b != 0 && !riding_bomb(boss) &&
                          cars_left(boss) > 0 && !boss.cells.empty();
        BossPhase forecast{runs ? BossPhaseTag::Corre : BossPhaseTag::Para};
        forecast.ticks = runs ? saturating_cast<uint16_t>(static_cast<uint32_t>(*wait)) : 0;
        forecast.target = FORECAST_MARK;
        p = forecast;
    }
    if (p.tag != BossPhaseTag::Corre) return;
    // Counts the forecast's ticks, waiting ones included; past TRAIN_SWEEP_TICKS the train no
    // longer moves.
    const int32_t s = ++p.speed;
    const std::optional<BoardedBomb> ride = riding_bomb(boss);
    // Read before the decrement, so the tick that brings the wait to zero still stands still, just
    // as the sweep skips ticks up to and including its delay.
    const bool waiting = p.ticks > 0;
    if (waiting) {
        --p.ticks;
    } else if (s <= TRAIN_SWEEP_TICKS && !boss.cells.empty()) {
        (void)advance_train(boss, boss.aux_b);
    }
    if (ride) {
        // The stick rides on to the car it will blow up.
        const auto stick = find_dynamite(scratch, boss.pieces[TRAIN_ELEMENTS].b - 1);
        // `target` came from `next_marked_slot`, so it lies in 1 to 4 and is a valid index.
        const TrainElement car = train_car_positions(boss)[ride->target];
        if (stick && car.dir != Direction::None) {
            Dynamite& d = scratch.dynamite[*stick];
            d.kind = DynamiteKind::AtRest;
            d.x = car.x;
            d.y = car.y;
        }
        return;
    }
    if (waiting) return;
    const PickupReach reach = pickup_reach(boss);
    const Rails rails = Rails::of(scratch);
    for (const Dynamite& d : scratch.dynamite) {
        if (!stick_on_track(d, rails)) continue;
        if (std::abs(d.x - boss.x) > reach.x || std::abs(d.y - boss.y) >= reach.y) continue;
        // On forecast tick 40 a stick needs a fuse of at least 65 to be picked up.
        if (s + int32_t{BOARDING_MIN_FUSE} > d.fuse) continue;
        const std::optional<size_t> target = next_marked_slot(boss, 1);
        if (!target) return;
        // Becomes the sixth piece, which makes `riding_bomb` answer from the next tick on and
        // stops further pickups. `b` holds the id plus one, undone by the lookup above.
        boss.pieces.push_back({static_cast<int32_t>(*target), d.id + 1, d.owner, 0});
        return;
    }
}

}  // namespace dunavrel_core
