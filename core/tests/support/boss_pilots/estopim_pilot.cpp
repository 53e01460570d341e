// Estopim's pilot: out of every blast's reach, and a stick laid to set off the barrel beside it.
#include "core/tests/support/boss_pilots/estopim_pilot.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/pilot_cover.hpp"

#include <algorithm>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core::testing {

namespace {

// A stick is only laid where a cell out of every blast is this few steps away.
constexpr uint32_t ESTOPIM_COVER_STEPS = 4;

// Marks the blast of every barrel in `blast`, and of the barrels those reach in turn.
void mark_barrels(const GameState& game, const std::vector<CellXY>& blast, DangerGrid& d,
                  std::vector<CellXY>& lit) {
    for (const CellXY c : blast) {
        if (!game.in_grid(c.x, c.y) || game.cell_at(c.x, c.y).kind() != CELL_BARREL) continue;
        if (among(lit, c)) continue;
        lit.push_back(c);
        const BlastCells b = blast_cells(game, c.x, c.y, BARREL_POWER, false);
        for (const CellXY x : b.cells) d.mark(game, x);
        mark_barrels(game, b.cells, d, lit);
    }
}

// The cells from which the player's stick sets off a barrel whose blast reaches the boss's
// cell, while the stick's own blast misses it and a way out stays near.
std::vector<CellXY> barrel_spots(const GameState& game, CellXY boss, const DangerGrid& danger) {
    const PlayerState& me = game.players[0];
    const uint8_t fire = std::max<uint8_t>(me.fire, 1);
    std::vector<CellXY> out;
    for (int32_t row = 0; row < game.height; ++row) {
        for (int32_t col = 0; col < game.width; ++col) {
            if (game.cell_at(col, row).kind() != CELL_BARREL) continue;
            const CellXY b{col, row};
            if (!among(blast_cells(game, b.x, b.y, BARREL_POWER, false).cells, boss)) continue;
            for (const Direction d : DIRECTIONS) {
                CellXY c = b;
                for (int32_t k = 1; k <= fire; ++k) {
                    c = {c.x + dir_dx(d), c.y + dir_dy(d)};
                    if (!game.in_grid(c.x, c.y) || !is_open_ground(game.cell_at(c.x, c.y))) break;
                    if (danger.at(game, c) || among(out, c)) continue;
                    const BlastCells mine = blast_cells(game, c.x, c.y, fire, false);
                    if (among(mine.cells, boss)) continue;
                    std::vector<CellXY> reach = mine.cells;
                    DangerGrid with{game.width, std::vector<uint8_t>(game.cells.size(), 0)};
                    std::vector<CellXY> lit;
                    mark_barrels(game, mine.cells, with, lit);
                    for (size_t i = 0; i < with.flags.size(); ++i) {
                        if (with.flags[i]) reach.push_back(cell_at_index(i, game.width));
                    }
                    if (cover_near(game, c, danger, reach, ESTOPIM_COVER_STEPS)) out.push_back(c);
                }
            }
        }
    }
    return out;
}

}  // namespace

DangerGrid danger_with_barrels(const GameState& game) {
    DangerGrid d = seen_danger(game, false);
    std::vector<CellXY> lit;
    for (const Dynamite& s : game.dynamite) {
        const BlastCells b = blast_cells(game, cell_of(s.x), cell_of(s.y), s.power, s.pierce != 0);
        mark_barrels(game, b.cells, d, lit);
    }
    if (const auto warned = boss_warning_cells(game)) mark_barrels(game, warned->cells, d, lit);
    return d;
}

PilotBrain estopim_pilot() {
    return bombing_pilot(
        danger_with_barrels,
        [](const GameState& game, const BossState& b, const DangerGrid& danger) -> uint8_t {
            const bool open = b.phase.tag != BossPhaseTag::Entrada && !b.hidden &&
                              b.phase.tag != BossPhaseTag::Tonto && b.invulnerable == 0;
            if (!open || own_stick_lying(game)) return 0;
            const std::vector<CellXY> spots =
                barrel_spots(game, {cell_of(b.x), cell_of(b.y)}, danger);
            const Walk w = walk_to(game, 0, [&](CellXY c) { return among(spots, c); }, danger);
            if (w.found && w.reached) return INPUT_ACTION;
            return w.found ? w.input : 0;
        });
}

}  // namespace dunavrel_core::testing
