// Drusa's move planning: the move at the cycle position, its cells, and the fair-warning test
// every attack passes before it is shown.
#include <algorithm>
#include <span>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/chefes/aim.hpp"
#include "core/src/campaign/chefes/drusa/drusa.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {
namespace {

// Shortest planned walk, in ticks, after the difficulty has been applied.
constexpr uint16_t MIN_WALK = 30;
constexpr size_t MIN_CRYSTALS = 3;

// Turns a move that cannot be made now into a 30-tick walk and counts the failure in aux_e. roam
// reads that count to decide between trying the same move again and skipping it.
void fallback(BossState& boss) {
    boss.phase = BossPhase{BossPhaseTag::Anda};
    boss.aux_c = DRUSA_RETRY_WALK;
    boss.aux_e = saturating_inc(boss.aux_e);
}

// True on a cell centre with no step or turn under way. Claw and spin need it because their cells
// are measured from the body; crystals do not.
bool still(const BossState& boss) {
    return on_centre_line(boss.x) && on_centre_line(boss.y) && boss.aux_d == 0 && boss.aux_a == 0;
}

// Whether every warned cell lets a player out in time; the body is no way out.
bool fair(const GameState& game, const BossState& boss, std::span<const CellXY> cells,
          uint16_t warning) {
    const BodyRange r = boss_body_range(boss);
    // The range is captured by value, so the test does not depend on this function's local
    // variable.
    const BlockedCell body = [r](int32_t col, int32_t row) {
        return col >= r.col_min && col <= r.col_max && row >= r.row_min && row <= r.row_max;
    };
    return boss_move_escape_check(game, {cells, warning}, body);
}

bool in_body(const BodyRange& r, CellXY c) {
    return c.x >= r.col_min && c.x <= r.col_max && c.y >= r.row_min && c.y <= r.row_max;
}

// Whether a picked crystal keeps a free neighbour to step out to.
bool has_way_out(const GameState& game, const BodyRange& r, const std::vector<CellXY>& picked,
                 CellXY c) {
    return std::ranges::any_of(DIRECTIONS, [&](Direction d) {
        const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
        if (!game.in_grid(n.x, n.y)) return false;
        const uint8_t k = game.cell_at(n.x, n.y).kind();
        if (k != CELL_FLOOR && k != CELL_ITEM && k != CELL_GOLD) return false;
        return !in_body(r, n) && std::ranges::find(picked, n) == picked.end();
    });
}

void plan_claw(GameState& game, BossState& boss, const BossDef& def, size_t stage) {
    const auto* claw = first_cycle_move<file::Garra>(def, stage);
    if (!claw || !still(boss)) return fallback(boss);
    // Only players who can be hurt are aimed at here, whereas the tracking follows any standing
    // player. The two can therefore want different directions.
    const auto t = drusa_nearest_target(game, boss.x, boss.y, true);
    if (!t) return fallback(boss);
    const Direction dir = direction_toward(drusa_cell(boss), *t);
    if (dir != boss.heading) {
        // The turn takes 40 ticks and the retry walk 30, but roam does not plan while aux_a is
        // above 0. The claw is tried again on the tick the turn ends, with the new heading in
        // place.
        drusa_turn_to(game, boss, dir);
        return fallback(boss);
    }
    const std::vector<CellXY> strip = drusa_claw_cells(game, boss, claw->largura, claw->alcance);
    if (strip.empty() || !fair(game, boss, strip, claw->aviso)) return fallback(boss);
    boss.phase = timed_phase(BossPhaseTag::Garra, claw->aviso);
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    // Zero tells roam that the move went through, so the cycle may go on.
    boss.aux_e = 0;
}

void plan_spin(GameState& game, BossState& boss, const BossDef& def, size_t stage) {
    const auto* spin = first_cycle_move<file::Giro>(def, stage);
    if (!spin || !still(boss)) return fallback(boss);
    const std::vector<CellXY> ring = drusa_ring_cells(game, boss);
    if (!fair(game, boss, ring, spin->aviso)) return fallback(boss);
    boss.phase = timed_phase(BossPhaseTag::Giro, spin->aviso);
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    boss.aux_e = 0;
}

void plan_crystals(GameState& game, BossState& boss, const BossDef& def, size_t stage) {
    const auto* crystals = first_cycle_move<file::Cristais>(def, stage);
    if (!crystals) return fallback(boss);
    const BodyRange r = boss_body_range(boss);
    std::vector<CellXY> candidates;
    // The outermost rows and columns are never candidates.
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            const CellXY c{col, row};
            if (game.cell_at(col, row).kind() != CELL_FLOOR || in_body(r, c)) continue;
            if (blocking_dynamite_at(game, col, row)) continue;
            if (game.flames[cell_index(col, row, game.width)].burn > 0) continue;
            candidates.push_back(c);
        }
    }
    // With fewer than two candidates there is nothing to order, no random numbers are drawn, and
    // the minimum of three below fails anyway.
    if (candidates.size() >= 2) {
        shuffle(game.rng, std::span<CellXY>(candidates));
        std::vector<CellXY> exposed;
        for (const DrusaTarget& t : drusa_targets(game)) {
            if (t.exposed) exposed.push_back(t.cell);
        }
        // Brings the cells under exposed players to the front. The partition must be stable and
        // come after the shuffle, so that each group keeps its random order.
        std::ranges::stable_partition(
            candidates, [&](CellXY c) { return std::ranges::find(exposed, c) != exposed.end(); });
    }
    std::vector<CellXY> picked;
    for (const CellXY c : candidates) {
        if (picked.size() >= crystals->celulas) break;
        picked.push_back(c);
        const bool open =
            std::ranges::all_of(picked, [&](CellXY p) { return has_way_out(game, r, picked, p); });
        if (!open) picked.pop_back();
    }
    if (picked.size() < MIN_CRYSTALS || !fair(game, boss, picked, crystals->aviso)) {
        return fallback(boss);
    }
    boss.cells = std::move(picked);
    // Ends the hold of any earlier crystals, whose cells have just been replaced.
    boss.aux_f = 0;
    boss.phase = timed_phase(BossPhaseTag::Cristais, crystals->aviso);
    game.events.push_back(GameEvent::unit(EventKind::BossAlert));
    boss.aux_e = 0;
}

}  // namespace

void drusa_plan_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const size_t stage = stage_for_health(boss, def);
    const file::MoveDef* move = nullptr;
    // A stage beyond the table or with an empty cycle leaves move null, which also avoids a modulo
    // by zero below.
    if (stage < def.stages.size() && !def.stages[stage].ciclo.empty()) {
        const std::vector<std::string>& ciclo = def.stages[stage].ciclo;
        // The position wraps around the cycle: with three moves, position 7 picks index 1.
        const auto it = def.moves.find(ciclo[boss.cycle % ciclo.size()]);
        if (it != def.moves.end()) move = &it->second;
    }
    if (!move) {
        boss.phase = BossPhase{BossPhaseTag::Anda};
        boss.aux_c = DRUSA_UNKNOWN_MOVE_WALK;
        return;
    }
    if (const auto* walk = std::get_if<file::Andar>(move)) {
        boss.phase = BossPhase{BossPhaseTag::Anda};
        boss.aux_e = 0;
        // The minimum is applied after the scaling, so no difficulty can bring the walk below 30
        // ticks.
        boss.aux_c = std::max(scaled_for_difficulty(walk->duracao, difficulty), MIN_WALK);
        return;
    }
    // Each planner looks its numbers up by move type and stage, as the tick code in the fight
    // does, so the warning and the blow use the same claw or spin.
    if (std::holds_alternative<file::Garra>(*move)) return plan_claw(game, boss, def, stage);
    if (std::holds_alternative<file::Giro>(*move)) return plan_spin(game, boss, def, stage);
    if (std::holds_alternative<file::Cristais>(*move)) return plan_crystals(game, boss, def, stage);
    boss.phase = BossPhase{BossPhaseTag::Anda};
    boss.aux_c = DRUSA_UNKNOWN_MOVE_WALK;
}

}  // namespace dunavrel_core
