// The bombing pilots' shared moves.
#include "core/tests/support/boss_pilots/pilot_cover.hpp"

#include <algorithm>
#include <deque>
#include <limits>

#include "core/src/rules/blasts.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core::testing {

// Finds cells from which a stick can be laid with a way out, and builds brains that put cover
// before attack. stick_spots_reaching keeps the interior cells whose blast hits a target, then
// asks cover_near, a breadth-first search, whether shelter is close enough. cover_first_pilot
// settles each step in a fixed order: foe, danger, cover, move; bombing_pilot is the same brain
// with a narrower move signature. All of it plays the player at index 0.
bool cover_near(const GameState& game, CellXY from, const DangerGrid& avoid,
                const std::vector<CellXY>& reach, uint32_t steps) {
    constexpr uint32_t UNSEEN = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> depth(game.cells.size(), UNSEEN);
    std::deque<CellXY> queue{from};
    depth[cell_index(from.x, from.y, game.width)] = 0;
    while (!queue.empty()) {
        const CellXY c = queue.front();
        queue.pop_front();
        const uint32_t k = depth[cell_index(c.x, c.y, game.width)];
        // Tested before the depth limit, so shelter exactly `steps` cells away counts, and with
        // `steps` 0 only `from` itself can pass. The cells walked through may lie in `avoid` or
        // `reach`; just the last one must be outside both.
        if (!among(reach, c) && !avoid.at(game, c)) return true;
        if (k >= steps) continue;
        for (const Direction d : DIRECTIONS) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            if (!game.in_grid(n.x, n.y) || depth[cell_index(n.x, n.y, game.width)] != UNSEEN) {
                continue;
            }
            if (!player_can_enter(game, 0, n.x, n.y)) continue;
            depth[cell_index(n.x, n.y, game.width)] = k + 1;
            queue.push_back(n);
        }
    }
    return false;
}

std::vector<CellXY> stick_spots_reaching(const GameState& game, const std::vector<CellXY>& targets,
                                         const DangerGrid& danger, uint32_t steps) {
    // A fire of 0 is raised to 1, so the blast is computed with at least one cell of reach.
    const uint8_t fire = std::max<uint8_t>(game.players[0].fire, 1);
    std::vector<CellXY> out;
    for (int32_t row = 1; row < game.height - 1; ++row) {
        for (int32_t col = 1; col < game.width - 1; ++col) {
            const CellXY c{col, row};
            if (!is_open_ground(game.cell_at(col, row)) || danger.at(game, c)) continue;
            const BlastCells blast = blast_cells(game, col, row, fire, false);
            const bool hits =
                std::ranges::any_of(blast.cells, [&](CellXY x) { return among(targets, x); });
            // The blast cells double as the reach to escape, and the search runs only for spots
            // that hit.
            if (hits && cover_near(game, c, danger, blast.cells, steps)) out.push_back(c);
        }
    }
    return out;
}

PilotBrain bombing_pilot(SeenDanger seen, BossMove move) {
    return cover_first_pilot(FoeFrom::Intro, std::move(seen),
                             [move = std::move(move)](const GameState& game, const PilotFoe& foe,
                                                      const DangerGrid& danger) {
                                 return move(game, *foe.record, danger);
                             });
}

PilotBrain cover_first_pilot(FoeFrom from, SeenDanger seen, FoeMove move) {
    return
        [from, seen = std::move(seen), move = std::move(move)](const GameState& game) -> uint8_t {
            const std::optional<PilotFoe> foe = pilot_foe(game, from);
            // Without a foe the brain returns before calling `seen` or `move`, so `move` can rely
            // on having one.
            if (!foe) return 0;
            const DangerGrid danger = seen(game);
            // Cover's answer is final even when it is 0: `move` is not consulted while the
            // player's cell is marked.
            if (danger.at(game, pilot_cell(game, 0))) return take_cover(game, danger);
            return move(game, *foe, danger);
        };
}

}  // namespace dunavrel_core::testing
