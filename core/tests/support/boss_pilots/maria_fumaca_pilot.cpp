// The train's pilot: dodging the run and the steam, bombing the cars at a stop and the boiler.
#include "core/tests/support/boss_pilots/maria_fumaca_pilot.hpp"

#include <algorithm>

#include "core/src/campaign/chefes/maria_fumaca/maria_fumaca.hpp"
#include "core/src/campaign/chefes/maria_fumaca/reports.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core::testing {

namespace {

constexpr uint32_t MARIA_FUMACA_TICKS_PER_CELL = 24;
// Ticks to spare after the stick goes off before the train may move on.
constexpr int32_t SPARE_TICKS = 12;
// The stop's end is this close: keep off the track the coming run is warned for.
constexpr uint16_t WHISTLE_SOON = 60;

// The train's own body and the cells next to it, the steam cells of either width, and the
// track of a run about to be warned.
void mark_train(const GameState& game, const BossState& b, DangerGrid& d) {
    for (int32_t row = 0; row < game.height; ++row) {
        for (int32_t col = 0; col < game.width; ++col) {
            if (!train_element_at(b, col, row)) continue;
            d.mark(game, {col, row});
            for (const Direction dir : DIRECTIONS)
                d.mark(game, {col + dir_dx(dir), row + dir_dy(dir)});
        }
    }
    if (b.phase.tag == BossPhaseTag::Vapor) {
        BossState wide = b;
        wide.aux_c = static_cast<uint16_t>(wide.aux_c | WIDE_STEAM_BIT);
        for (const CellXY c : train_side_cells(game, wide)) d.mark(game, c);
    }
    if (b.phase.tag == BossPhaseTag::Para && b.aux_e != 0 && b.phase.ticks < WHISTLE_SOON) {
        for (const CellXY c : route_danger_cells(game, b, b.cells)) d.mark(game, c);
    }
}

// Cells from which a stick's blast meets a part of the train that takes the hit now.
std::vector<CellXY> blast_spots(const GameState& game, const BossState& b, const BossDef& def) {
    std::vector<CellXY> out;
    const BossBehaviour& train = maria_fumaca_behaviour();
    const PlayerState& me = game.players[0];
    for (int32_t row = 0; row < game.height; ++row) {
        for (int32_t col = 0; col < game.width; ++col) {
            if (!is_open_ground(game.cell_at(col, row)) || train_element_at(b, col, row)) continue;
            const BlastCells blast = blast_cells(game, col, row, me.fire, me.pierce != 0);
            const bool hits = std::ranges::any_of(
                blast.cells, [&](CellXY c) { return train.weak_spot_at(b, def, c.x, c.y); });
            if (hits) out.push_back({col, row});
        }
    }
    return out;
}

// Ticks the train keeps still from now: its stop and whistle, or the open boiler's window.
int32_t still_ticks(const BossState& b) {
    if (b.phase.tag == BossPhaseTag::Caldeira) return b.phase.ticks;
    const std::optional<int32_t> f = ticks_until_train_moves(b);
    return f ? *f : 0;
}

}  // namespace

PilotBrain maria_fumaca_pilot() {
    return [](const GameState& game) -> uint8_t {
        const std::optional<PilotFoe> foe = pilot_foe(game);
        if (!foe || !foe->def) return 0;
        const BossState& b = *foe->record;
        const BossDef* def = foe->def;
        DangerGrid danger = seen_danger(game, false);
        mark_train(game, b, danger);
        const CellXY at = pilot_cell(game, 0);
        if (b.invulnerable == 0 && !own_stick_lying(game)) {
            const std::vector<CellXY> spots = blast_spots(game, b, *def);
            const Walk w = walk_to(game, 0, [&](CellXY c) { return among(spots, c); }, danger);
            const int32_t need = FUSE_TICKS + SPARE_TICKS +
                                 static_cast<int32_t>(w.steps * MARIA_FUMACA_TICKS_PER_CELL);
            if (w.found && still_ticks(b) > need) return w.reached ? INPUT_ACTION : w.input;
        }
        if (danger.at(game, at)) return take_cover(game, danger);
        // With the cars gone, wait beside the station the train runs to.
        if (cars_left(b) == 0 &&
            (b.phase.tag == BossPhaseTag::Apito || b.phase.tag == BossPhaseTag::Corre)) {
            std::vector<CellXY> goal;
            maria_fumaca_behaviour().add_goal_cells(game, b, goal);
            const Walk w = walk_to(game, 0, [&](CellXY c) { return among(goal, c); }, danger);
            if (w.found && !w.reached) return w.input;
        }
        return 0;
    };
}

}  // namespace dunavrel_core::testing
