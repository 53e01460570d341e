// The mother of the mine's module moves.
#include "core/src/campaign/chefes/mae_kovarna/module_moves.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <variant>

#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/planner.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

namespace {

// Turns the current entry of a module visit into a boss phase. kovarna_module_move looks the entry
// up, has a planner choose cells where the move needs them, and passes the result to start_attack,
// which either begins the warned phase or falls back to a short pause. When that pause runs out,
// kovarna_pause_ends decides between retrying the entry, stepping to the next one and resuming a
// pending swap. The two halves talk through boss.aux_c: zero means the pause was a real rest, and
// a higher value counts refusals of the same entry.
constexpr uint8_t MAE_KOVARNA_EASY = 0;
constexpr uint8_t MAE_KOVARNA_NORMAL = 1;

struct Rect {
    int32_t col_min, col_max, row_min, row_max;
    // Both ends are inclusive, so CORE_FRONT covers 3 columns by 4 rows, 12 cells.
    [[nodiscard]] bool holds(CellXY c) const {
        return c.x >= col_min && c.x <= col_max && c.y >= row_min && c.y <= row_max;
    }
};
// The cells in front of the core that loose cells keep off.
constexpr Rect CORE_FRONT{6, 8, 6, 9};
// Shallower than CORE_FRONT: crystals may still fall on rows 8 and 9 of these columns.
constexpr Rect CRYSTAL_FRONT{6, 8, 6, 7};

std::vector<CellXY> candidates_outside(const GameState& game, const BossState& boss, Rect r) {
    std::vector<CellXY> out = kovarna_base_candidates(game, boss);
    std::erase_if(out, [&](CellXY c) { return r.holds(c); });
    return out;
}

// Clearing aux_c here means a move that finally starts wipes the refusals counted against it.
void start(GameState& game, BossState& boss, BossPhaseTag tag, uint16_t ticks) {
    boss.phase = BossPhase{tag, ticks, ticks};
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    boss.aux_c = 0;
}

void start_attack(GameState& game, BossState& boss, BossPhaseTag tag, uint16_t aviso,
                  std::optional<std::vector<CellXY>> plan) {
    // A refusal leaves boss.cells and cycle alone and raises aux_c, which is how
    // kovarna_pause_ends knows to plan the same entry again.
    if (!plan) {
        boss.phase.tag = kovarna_phase::Pause;
        boss.phase.ticks = KOVARNA_RETRY_TICKS;
        boss.aux_c = saturating_inc(boss.aux_c);
        return;
    }
    boss.cells = std::move(*plan);
    start(game, boss, tag, kovarna_attack_ticks(tag, aviso));
}

// The zero in aux_c marks a finished entry, so the end of this pause advances cycle instead of
// repeating the move.
void rest(BossState& boss, uint16_t ticks) {
    boss.phase.tag = kovarna_phase::Pause;
    boss.phase.ticks = ticks;
    boss.aux_c = 0;
}

bool barrel_at(const GameState& game, int32_t col, int32_t row) {
    return game.cell_at(col, row).kind() == CELL_BARREL;
}

// Builds the drop in two steps: free weapon cells first, then scattered extras up to the barrel
// limit. The extras are optional, but the combined set must pass the planner or the move is
// refused.
std::optional<std::vector<CellXY>> plan_barrels(GameState& game, const BossState& boss,
                                                const file::BarrisCaem& m) {
    const auto barrels = static_cast<int32_t>(
        std::ranges::count_if(game.cells, [](Cell c) { return c.kind() == CELL_BARREL; }));
    std::vector<CellXY> cells;
    for (const CellXY w : KOVARNA_WEAPON_CELLS) {
        if (game.in_grid(w.x, w.y) && game.cell_at(w.x, w.y).kind() == CELL_FLOOR &&
            !entity_at_cell(game, w.x, w.y)) {
            cells.push_back(w);
        }
    }
    const std::vector<CellXY> weapon = cells;
    // The limit trims only the extras. With 4 barrels on the field and 3 free weapon cells, room
    // is 9 - 4 - 3 = 2, so a move asking for 5 gets 2 extras; a negative room gives 0.
    const int32_t room = KOVARNA_MOST_BARRELS - barrels - static_cast<int32_t>(weapon.size());
    const int32_t extra = std::max(0, std::min<int32_t>(m.celulas, room));
    if (extra > 0) {
        std::vector<CellXY> candidates = candidates_outside(game, boss, CORE_FRONT);
        // Extras keep one cell of distance, diagonals included, from the weapon cells in this drop
        // and from barrels already standing. With (6, 8) in the drop, (5, 7) is struck out.
        std::erase_if(candidates, [&](CellXY c) {
            const bool by_weapon = std::ranges::any_of(weapon, [&](CellXY w) {
                return std::abs(w.x - c.x) <= 1 && std::abs(w.y - c.y) <= 1;
            });
            bool by_barrel = false;
            for (int32_t dy = -1; dy <= 1; ++dy) {
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    if ((dx != 0 || dy != 0) && barrel_at(game, c.x + dx, c.y + dy)) {
                        by_barrel = true;
                    }
                }
            }
            return by_weapon || by_barrel;
        });
        // If the extras find no place, the weapon cells can still fall alone.
        if (auto more = scatter_cells(game, boss, std::move(candidates), extra, m.aviso, false)) {
            cells.insert(cells.end(), more->begin(), more->end());
        }
    }
    // scatter_cells was given only the extras' candidates, so the whole set is checked together
    // here.
    if (cells.empty() || !kovarna_plan_move(game, boss, cells, m.aviso)) return std::nullopt;
    return cells;
}

void start_wave(GameState& game, BossState& boss, const file::Onda& m) {
    std::optional<Lane> lane = kovarna_pick_lane(game, boss, m.aviso);
    // Passing no plan reuses start_attack's refusal path, so the wave is put off and counted like
    // other moves.
    if (!lane) return start_attack(game, boss, kovarna_phase::Swell, m.aviso, std::nullopt);
    if (lane->vertical) {
        boss.heading = Direction::Down;
    } else {
        const std::vector<CellXY> targets = vulnerable_player_cells(game);
        // A horizontal wave heads for the half where the first target stands. On a width of 15 the
        // split is 7: column 6 gives Left, column 7 gives Right, and no target gives Right.
        const bool left = !targets.empty() && targets.front().x < game.width / 2;
        boss.heading = left ? Direction::Left : Direction::Right;
    }
    start_attack(game, boss, kovarna_phase::Swell, m.aviso, std::move(lane->cells));
}

void start_arm(GameState& game, BossState& boss, const file::Braco& m) {
    std::optional<Lane> lane = kovarna_pick_lane(game, boss, m.aviso);
    // Leaving before the tip is added matters: a refused arm must not leave a piece behind at each
    // retry.
    if (!lane) return start_attack(game, boss, kovarna_phase::Arm, m.aviso, std::nullopt);
    const std::vector<CellXY> targets = vulnerable_player_cells(game);
    // This is the far edge of lane cell `index`, not its centre: index 3 gives 4 * CELL_UNITS.
    const int32_t across = lane->index * CELL_UNITS + CELL_UNITS;
    Direction dir = Direction::Down;
    int32_t x = across;
    int32_t y = cell_centre(KOVARNA_FIRST_LANE_ROW - 1);
    int32_t travel = game.height - KOVARNA_FIRST_LANE_ROW;
    if (!lane->vertical) {
        // The arm comes from the side away from the first player it aims at.
        const bool from_left = targets.empty() || targets.front().x >= game.width / 2;
        dir = from_left ? Direction::Right : Direction::Left;
        x = from_left ? cell_centre(0) : cell_centre(game.width - 1);
        y = across;
        travel = game.width - 2;
    }
    boss.pieces.push_back(
        boss_piece_of({x, y, static_cast<uint8_t>(dir), KovarnaPieceKind::ArmTip}));
    boss.cells = std::move(lane->cells);
    boss.heading = dir;
    // The phase length below includes the wind-up, so its share is kept apart in aux_b.
    boss.aux_b = m.aviso;
    // Speeds 0 and 1 both count as 1, which also keeps the division below from dividing by zero.
    const int32_t speed = m.velocidade < 2 ? 1 : m.velocidade;
    // The crossing is travel + 1 cells long. Sideways on a width of 15, travel is 13 and the 14
    // cells reach from the centre of column 0 to that of column 14.
    const int32_t ticks = m.aviso + (travel * CELL_UNITS + CELL_UNITS) / speed + KOVARNA_ARM_TAIL;
    start(game, boss, kovarna_phase::Arm, saturating_cast<uint16_t>(static_cast<uint32_t>(ticks)));
}

void start_carts(BossState& boss, const file::Carrinhos& m) {
    // Stretches the phase to the first departure at or after `voltas` laps from now, on the clock
    // aux_d that install_module sets to 0. With 1 lap and aux_d at 100, target is 366, t steps 90,
    // 356, 622, and the phase lasts 522 ticks.
    const auto target = static_cast<uint16_t>(m.voltas * KOVARNA_CARTS_LAP + boss.aux_d);
    uint32_t t = KOVARNA_CARTS_FIRST;
    while (t < target) t += KOVARNA_CARTS_LAP;
    const auto ticks = static_cast<uint16_t>(t - boss.aux_d);
    // A phase of 0 ticks is raised to 1, as when no laps are asked for exactly on a departure.
    const uint16_t run = ticks == 0 ? 1 : ticks;
    boss.phase = BossPhase{kovarna_phase::Carts, run, run};
    boss.aux_c = 0;
}

void start_core_warning(GameState& game, BossState& boss, const file::Nucleo& m) {
    start(game, boss, kovarna_phase::Crack, m.aviso);
    push_kovarna_cue(game, KovarnaCue::CoreWarned, kovarna_cue_cell(boss));
}

}  // namespace

uint16_t kovarna_pause_ticks(uint8_t difficulty, uint16_t duracao) {
    uint32_t t = duracao;
    // Integer division rounds the change down: 100 becomes 125 on Easy and 85 above Normal, while
    // 3 stays 3 on both.
    if (difficulty == MAE_KOVARNA_EASY) {
        t = duracao + duracao / 4u;
    } else if (difficulty != MAE_KOVARNA_NORMAL) {
        t = duracao - duracao * 15u / 100u;
    }
    return saturating_cast<uint16_t>(std::max<uint32_t>(t, 1));
}

void kovarna_pause_ends(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    // Must come first: while a swap is pending, aux_c counts the swap's refusals and says nothing
    // about the current entry.
    if (boss.aux_f != 0) {
        start_module_swap(game, boss, def, static_cast<ArenaIndex>(boss.aux_f));
        return;
    }
    // Values 1 to 5 keep cycle and retry; 0 (a rest) and 6 (the sixth refusal) step on.
    if (boss.aux_c == 0 || boss.aux_c > KOVARNA_MOST_RETRIES) {
        boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
        boss.aux_c = 0;
    }
    kovarna_module_move(game, boss, def, difficulty);
}

void kovarna_module_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    using namespace kovarna_phase;
    const file::MoveDef* move = current_module_move(boss, def);
    // No move means the list has run out or its id is unknown; both end the visit. The count is
    // cleared so that the swap starts with no refusals.
    if (!move) {
        boss.aux_c = 0;
        start_module_swap(game, boss, def, next_module(game, boss));
        return;
    }
    // Shared path for moves that scatter single cells; they differ only in the candidates, the
    // count and whether belts are passed as allowed.
    const auto loose = [&](BossPhaseTag tag, std::vector<CellXY> candidates, uint8_t count,
                           uint16_t aviso, bool belts) {
        start_attack(game, boss, tag, aviso,
                     scatter_cells(game, boss, std::move(candidates), count, aviso, belts));
    };
    if (const auto* m = std::get_if<file::Chuva>(move)) {
        loose(Rain, candidates_outside(game, boss, CORE_FRONT), m->sombras, m->aviso, false);
    } else if (const auto* m = std::get_if<file::Cristais>(move)) {
        loose(Shards, candidates_outside(game, boss, CRYSTAL_FRONT), m->celulas, m->aviso, false);
    } else if (const auto* m = std::get_if<file::Mordida>(move)) {
        loose(Bite, kovarna_base_candidates(game, boss), m->celulas, m->aviso, m->esteiras);
    } else if (const auto* m = std::get_if<file::Tentaculos>(move)) {
        loose(Tentacle, kovarna_base_candidates(game, boss), m->celulas, m->aviso, false);
    } else if (const auto* m = std::get_if<file::BarrisCaem>(move)) {
        start_attack(game, boss, Kegs, m->aviso, plan_barrels(game, boss, *m));
    } else if (const auto* m = std::get_if<file::Agarrao>(move)) {
        start_attack(game, boss, Grab, m->aviso, pick_hand_blocks(game, boss, m->maos, m->aviso));
    } else if (const auto* m = std::get_if<file::Jatos>(move)) {
        auto plan = pick_lines(game, boss, LineOrientation::Columns, m->faixas, m->aviso);
        // The heading changes only with a plan, so a refused jet leaves it as it was.
        if (plan) boss.heading = Direction::Up;
        start_attack(game, boss, Jet, m->aviso, std::move(plan));
    } else if (const auto* m = std::get_if<file::Tiros>(move)) {
        start_attack(game, boss, Shots, m->aviso,
                     pick_lines(game, boss, LineOrientation::Drawn, m->linhas, m->aviso));
    } else if (const auto* m = std::get_if<file::Onda>(move)) {
        start_wave(game, boss, *m);
    } else if (const auto* m = std::get_if<file::Braco>(move)) {
        start_arm(game, boss, *m);
    } else if (const auto* m = std::get_if<file::Nucleo>(move)) {
        start_core_warning(game, boss, *m);
    } else if (const auto* m = std::get_if<file::Carrinhos>(move)) {
        start_carts(boss, *m);
    } else if (const auto* m = std::get_if<file::Pausa>(move)) {
        rest(boss, kovarna_pause_ticks(difficulty, m->duracao));
    } else {
        // Kinds with no branch above become a short rest with aux_c at 0, so the visit goes on to
        // the next entry.
        rest(boss, KOVARNA_RETRY_TICKS);
    }
}

}  // namespace dunavrel_core
