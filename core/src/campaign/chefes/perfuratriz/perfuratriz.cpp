// The Drill's behaviour: its phase machine over the five data-driven moves, its warnings and what
// it tells the bots.
#include "core/src/campaign/chefes/perfuratriz/perfuratriz.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <variant>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/perfuratriz/rain.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// The longest alignment step of an aim, in fixed-point units.
constexpr int32_t AIM_STEP_UNITS = 9;
// Danger windows the bots are told of, in ticks.
constexpr int32_t NEAR_BODY_TICKS = 30;
constexpr int32_t WARNED_CHARGE_TAIL = 60;
constexpr int32_t CHARGE_TAIL = 30;
constexpr int32_t ROCK_TICKS = 4;
// What a bot gains for a stick on the weak spot early in a rest.
constexpr int32_t WEAK_SPOT_BONUS = 150;
// Counted against the ticks left, so a rest that starts at 150 or less never earns the bonus, and
// one of 240 earns it for its first 90 ticks.
constexpr uint16_t WEAK_SPOT_BONUS_TICKS = 150;
// Minions never appear this close to a living player (Manhattan, cells).
constexpr int32_t SUMMON_MIN_DISTANCE = 4;

// The move the cycle stands on now, and its id; none when the stage's cycle names no move.
const file::MoveDef* perfuratriz_current_move(const BossState& boss, const BossDef& def,
                                              const std::string** id = nullptr) {
    // The stage is worked out from health on each call, so losing health in the middle of a move
    // can change the cycle, and with it the move, that the later steps read.
    const size_t stage = stage_for_health(boss, def);
    if (stage >= def.stages.size() || def.stages[stage].ciclo.empty()) return nullptr;
    const std::vector<std::string>& ciclo = def.stages[stage].ciclo;
    // The modulo lets the cycle counter run past the list: with five moves, a cycle of 7 picks
    // index 2. The empty test above keeps it from dividing by zero.
    const std::string& name = ciclo[boss.cycle % ciclo.size()];
    if (id) *id = &name;
    const auto it = def.moves.find(name);
    return it != def.moves.end() ? &it->second : nullptr;
}

bool stops_sweep(uint8_t kind) {
    return kind == CELL_WALL || kind == CELL_CART || kind == CELL_CRYSTAL || kind == CELL_LEVER ||
           kind == CELL_SWITCH || kind == CELL_DOOR;
}

BossPhase with_ticks(BossPhase p, uint16_t ticks) {
    p.ticks = ticks;
    return p;
}

// The aimed cell, kept where a charge can still reach across the arena; on an arena too small
// for that, the grid's centre cell.
CellXY clamped_aim(const GameState& game, const BossState& boss, CellXY t) {
    // For a body 3 wide on a grid 15 wide this allows centre columns 3 to 11, so a target in
    // column 1 is aimed at as column 3.
    const int32_t col_lo = boss.width / 2 + 2;
    const int32_t col_hi = game.width - boss.width / 2 - 3;
    const int32_t row_lo = boss.height / 2 + 2;
    const int32_t row_hi = game.height - boss.height / 2 - 3;
    // std::clamp needs its low bound not above the high one. A body 3 wide on a grid 6 wide gives
    // 3 and 2, so the centre cell is used instead.
    if (col_lo > col_hi || row_lo > row_hi) return {game.width / 2, game.height / 2};
    return {std::clamp(t.x, col_lo, col_hi), std::clamp(t.y, row_lo, row_hi)};
}

// The charge's direction along its axis: towards the target when it is two or more cells away,
// else towards the far half of the arena.
Direction charge_dir(bool vertical, int32_t from, int32_t to, int32_t size) {
    const int32_t d = to - from;
    // Worked with size 15: from 5 to 7 is positive outright; from 9 to 10 is too close to count,
    // and as 18 is not below 15 the charge goes negative, away from the target but with more room
    // to run.
    const bool positive = d >= 2 || (d > -2 && 2 * from < size);
    if (vertical) return positive ? Direction::Down : Direction::Up;
    return positive ? Direction::Right : Direction::Left;
}

// Runs once a tick during Mira and returns the phase to store: the same one with a tick less while
// aligning, the warning once aligned or out of time, or the next move if the cycle does not stand
// on a charge.
BossPhase aim_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const auto* charge = std::get_if<file::Investida>(perfuratriz_current_move(boss, def));
    if (!charge) return start_next_boss_move(game, boss, def, difficulty, false);
    const CellXY b{cell_of(boss.x), cell_of(boss.y)};
    const uint8_t target = boss.phase.target;
    CellXY t = b;
    if (target < game.players.size()) {
        const PlayerState& p = game.players[target];
        t = {cell_of(p.x), cell_of(p.y)};
    }
    const CellXY aimed = clamped_aim(game, boss, t);
    const int32_t tx = cell_centre(aimed.x);
    const int32_t ty = cell_centre(aimed.y);
    // The charge takes the longer axis and the alignment the other one. With the target 3 columns
    // and 5 rows away the body slides sideways first, then charges vertically; a tie charges
    // horizontally. Player movement can flip the axis between ticks.
    const bool vertical = std::abs(ty - boss.y) > std::abs(tx - boss.x);
    const int32_t ax = vertical ? tx : boss.x;
    const int32_t ay = vertical ? boss.y : ty;
    // At 1 tick left the warning starts even from an unaligned place, which bounds the aiming
    // time; an aligned body does not wait for the rest of its ticks.
    if (boss.phase.ticks >= 2 && (boss.x != ax || boss.y != ay)) {
        const Direction step = vertical ? (ax > boss.x ? Direction::Right : Direction::Left)
                                        : (ay > boss.y ? Direction::Down : Direction::Up);
        boss.facing = step;
        // One of the two differences is zero here, so the sum is the distance left. Capping it by
        // that distance prevents overshoot: 20 units, if nothing hinders the body, are covered as
        // 9, 9 and 2.
        const int32_t distance =
            std::min(std::abs(ax - boss.x) + std::abs(ay - boss.y), AIM_STEP_UNITS);
        (void)boss_move_step(game, boss, step, distance);
        boss_body_crush(game, boss);
        return with_ticks(boss.phase, static_cast<uint16_t>(boss.phase.ticks - 1));
    }
    // Snapping to the cell centre on both axes puts the charge on a lane of whole cells, even when
    // aiming ran out of time between two cells.
    boss.x = cell_centre(b.x);
    boss.y = cell_centre(b.y);
    // The direction goes by the target's real cell, not the clamped one, so a player two or more
    // cells away along the axis draws the charge even from a cell the aim cannot reach.
    const Direction dir = vertical ? charge_dir(true, b.y, t.y, game.height)
                                   : charge_dir(false, b.x, t.x, game.width);
    boss.facing = dir;
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    // Both counts start at the warning's length; ticks then falls while total stays, and
    // warning_cells hands out the pair. The direction and speed are fixed here, so the charge no
    // longer needs the move's data.
    BossPhase warn{BossPhaseTag::Aviso, charge->aviso, charge->aviso};
    warn.dir = dir;
    warn.speed = charge->velocidade;
    return warn;
}

// Manhattan distance from the body centre to a cell's corner, in ticks of the charge's speed.
int32_t charge_reach(const BossState& boss, CellXY c, int32_t speed) {
    const int32_t d = std::abs(c.x * CELL_UNITS - boss.x) + std::abs(c.y * CELL_UNITS - boss.y);
    return d / std::max(speed, 1);
}

class Perfuratriz final : public BossBehaviour {
  public:
    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        return start_next_boss_move(game, boss, def, difficulty, true);
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        BossPhase& phase = boss.phase;
        const auto next = [&] { return start_next_boss_move(game, boss, def, difficulty, false); };
        switch (phase.tag) {
            case BossPhaseTag::Mira:
                phase = aim_step(game, boss, def, difficulty);
                return;
            case BossPhaseTag::Aviso:
                // Counting stops at 1, and that tick does the work: a warning of 40 takes 39
                // decrements and launches on the 40th tick.
                if (phase.ticks >= 2) {
                    --phase.ticks;
                    return;
                }
                game.events.push_back(GameEvent::boss_charge(phase.dir));
                boss.facing = phase.dir;
                {
                    BossPhase run{BossPhaseTag::Investida};
                    run.dir = phase.dir;
                    run.speed = phase.speed;
                    phase = run;
                }
                return;
            case BossPhaseTag::Investida: {
                const bool stopped = boss_move_step(game, boss, phase.dir, phase.speed);
                boss_body_crush(game, boss);
                if (!stopped) return;
                game.events.push_back(GameEvent::unit(EventKind::BossBump));
                boss.facing = phase.dir;
                phase = next();
                return;
            }
            case BossPhaseTag::Atordoada:
            case BossPhaseTag::Pausa:
            case BossPhaseTag::Chuva:
            case BossPhaseTag::Invocar:
                if (phase.ticks >= 2) {
                    --phase.ticks;
                    return;
                }
                // Effects come at the end of the countdown and before next(). The summoning finds
                // its data through the cycle's current move, and land_rocks needs the marked cells
                // before another rain replaces them.
                if (phase.tag == BossPhaseTag::Chuva) land_rocks(game, boss);
                if (phase.tag == BossPhaseTag::Invocar) summon_minions(game, boss, def);
                phase = next();
                return;
            default:
                return;
        }
    }

    bool weak_spot_at(const BossState& boss, const BossDef& def, int32_t col,
                      int32_t row) const override {
        return BossBehaviour::hit_test(boss, def, col, row, HIT_BLAST);
    }

    uint8_t damage_of(const BossState&, HitKind) const override { return 1; }

    bool contact_kills(const BossState&) const override { return true; }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        const BossPhase& p = boss.phase;
        if (p.tag == BossPhaseTag::Aviso) {
            return WarningCells{boss_attack_cells(boss, game, p.dir), p.ticks, p.total};
        }
        if (p.tag == BossPhaseTag::Chuva) return WarningCells{boss.cells, p.ticks, p.total};
        return std::nullopt;
    }

    void add_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        const BossPhase& p = boss.phase;
        switch (p.tag) {
            case BossPhaseTag::Entrada:
            case BossPhaseTag::Mira:
                for (const CellXY c : boss_body_cells(boss)) {
                    out.push_back({c.x, c.y - 1, 0, NEAR_BODY_TICKS});
                    out.push_back({c.x, c.y + 1, 0, NEAR_BODY_TICKS});
                    out.push_back({c.x - 1, c.y, 0, NEAR_BODY_TICKS});
                    out.push_back({c.x + 1, c.y, 0, NEAR_BODY_TICKS});
                }
                return;
            case BossPhaseTag::Aviso:
                for (const CellXY c : boss_attack_cells(boss, game, p.dir)) {
                    // The reach is measured from the body's centre although its front edge arrives
                    // earlier, so the window opens at half of it. With 40 ticks of warning left
                    // and a reach of 30 it runs from 55 to 130.
                    const int32_t l = charge_reach(boss, c, p.speed);
                    out.push_back({c.x, c.y, p.ticks + l / 2, p.ticks + WARNED_CHARGE_TAIL + l});
                }
                return;
            case BossPhaseTag::Investida:
                for (const CellXY c : boss_attack_cells(boss, game, p.dir)) {
                    const int32_t l = charge_reach(boss, c, p.speed);
                    out.push_back({c.x, c.y, l / 2, l + CHARGE_TAIL});
                }
                return;
            case BossPhaseTag::Chuva:
                for (const CellXY c : boss.cells) {
                    out.push_back({c.x, c.y, p.ticks, p.ticks + ROCK_TICKS});
                }
                return;
            default:
                return;
        }
    }

    int32_t bot_attack_bonus(const GameState&, const BossState& boss, const BossDef& def,
                             std::span<const CellXY> bomb_cells) const override {
        if (boss.phase.tag != BossPhaseTag::Atordoada ||
            boss.phase.ticks <= WEAK_SPOT_BONUS_TICKS || boss.invulnerable != 0) {
            return 0;
        }
        const bool on_spot = std::ranges::any_of(
            bomb_cells, [&](CellXY c) { return weak_spot_at(boss, def, c.x, c.y); });
        return on_spot ? WEAK_SPOT_BONUS : 0;
    }
};

}  // namespace

const BossBehaviour& perfuratriz_behaviour() {
    static const Perfuratriz drill;
    return drill;
}

std::vector<CellXY> boss_attack_cells(const BossState& boss, const GameState& game, Direction dir) {
    const BodyRange r = boss_body_range(boss);
    std::vector<CellXY> front;
    switch (dir) {
        case Direction::Up:
        case Direction::Down: {
            const int32_t row = dir == Direction::Up ? r.row_min : r.row_max;
            for (int32_t col = r.col_min; col <= r.col_max; ++col) front.push_back({col, row});
            break;
        }
        case Direction::Left:
        case Direction::Right: {
            const int32_t col = dir == Direction::Left ? r.col_min : r.col_max;
            for (int32_t row = r.row_min; row <= r.row_max; ++row) front.push_back({col, row});
            break;
        }
        case Direction::None:
            break;
    }
    std::vector<CellXY> out;
    for (CellXY c : front) {
        while (true) {
            // Stepping before testing leaves the body's own edge out of the list. Each lane ends
            // by itself: a wall ahead of one row does not shorten the rows beside it. The grid
            // test must come first, as it guards the cell read.
            c = {c.x + dir_dx(dir), c.y + dir_dy(dir)};
            if (!game.in_grid(c.x, c.y) || stops_sweep(game.cell_at(c.x, c.y).kind())) break;
            out.push_back(c);
        }
    }
    return out;
}

void summon_minions(GameState& game, const BossState& boss, const BossDef& def) {
    const std::string* id = nullptr;
    const auto* call = std::get_if<file::Invocar>(perfuratriz_current_move(boss, def, &id));
    if (!call || !id) return;
    const auto kind = def.summons.find(*id);
    if (kind == def.summons.end()) return;
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const auto alive = static_cast<size_t>(std::ranges::count_if(
        level->enemies, [&](const Enemy& e) { return e.kind == kind->second; }));
    // Also keeps the unsigned subtraction below from wrapping when more of the kind are present
    // than the limit.
    if (alive >= call->limite) return;
    for (size_t n = call->limite - alive; n > 0; --n) {
        std::vector<CellXY> cells;
        for (int32_t row = 1; row <= game.height - 2; ++row) {
            for (int32_t col = 1; col <= game.width - 2; ++col) {
                if (game.cell_at(col, row).kind() != CELL_FLOOR) continue;
                if (boss_body_covers(boss, col, row)) continue;
                const bool far = std::ranges::none_of(game.players, [&](const PlayerState& p) {
                    // Dead players do not count. From a player at (5, 5), cell (7, 6) is 3 away
                    // and refused, while (7, 7) is 4 away and allowed.
                    return p.alive && manhattan(CellXY{cell_of(p.x), cell_of(p.y)},
                                                CellXY{col, row}) < SUMMON_MIN_DISTANCE;
                });
                if (far) cells.push_back({col, row});
            }
        }
        // With nowhere to stand the rest of the summoning is dropped, before a draw from zero
        // cells.
        if (cells.empty()) return;
        // Two draws per minion, cell first and then facing; changing their order or number changes
        // what is drawn from this generator afterwards.
        const CellXY at = cells[below(game.rng, cells.size())];
        const auto facing = static_cast<Direction>(below(game.rng, 4));
        (void)spawn_enemy(game, kind->second, at.x, at.y, facing, std::nullopt);
        game.events.push_back(GameEvent::at(EventKind::EnemySpawned, at.x, at.y));
    }
}

}  // namespace dunavrel_core
