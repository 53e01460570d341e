// The Drill's pilot: dodging the lanes and the rain, bombing the rear edge while it rests.
#include "core/tests/support/boss_pilots/perfuratriz_pilot.hpp"

#include <algorithm>
#include <memory>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core::testing {

namespace {

// A stick laid with this many rest ticks left still goes off before the rest ends.
constexpr uint16_t BOMB_BEFORE_REST_ENDS = FUSE_TICKS + 8;
constexpr uint32_t PERFURATRIZ_TICKS_PER_CELL = 24;

// The cells in line with the rear edge, up to the player's fire away, from which a stick's arm
// runs into the edge over open floor.
std::vector<CellXY> attack_cells(const GameState& game, const BossState& boss) {
    std::vector<CellXY> out;
    const Direction rear = boss.phase.rear;
    BossState turned = boss;
    turned.heading = opposite(rear);  // the back cells of a boss heading away from its rear
    const int32_t fire = std::max<int32_t>(game.players[0].fire, 1);
    for (const CellXY edge : boss_back_cells(turned)) {
        CellXY c = edge;
        for (int32_t k = 1; k <= fire; ++k) {
            c = {c.x + dir_dx(rear), c.y + dir_dy(rear)};
            if (!game.in_grid(c.x, c.y) || !is_open_ground(game.cell_at(c.x, c.y))) break;
            if (living_boss_covers(game, c.x, c.y)) break;
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

PilotBrain perfuratriz_pilot() {
    return [](const GameState& game) -> uint8_t {
        const std::optional<PilotFoe> foe = pilot_foe(game, FoeFrom::Intro);
        if (!foe) return 0;
        const BossState& b = *foe->record;
        const bool resting = b.phase.tag == BossPhaseTag::Atordoada;
        const bool moving = b.phase.tag == BossPhaseTag::Entrada ||
                            b.phase.tag == BossPhaseTag::Mira ||
                            b.phase.tag == BossPhaseTag::Investida;
        const DangerGrid danger = seen_danger(game, moving);
        const CellXY at = pilot_cell(game, 0);
        if (resting && b.invulnerable == 0 && !own_stick_lying(game) &&
            b.phase.ticks > BOMB_BEFORE_REST_ENDS) {
            const std::vector<CellXY> spots = attack_cells(game, b);
            const Walk w = walk_to(game, 0, [&](CellXY c) { return among(spots, c); }, danger);
            if (w.found && w.reached) return INPUT_ACTION;
            if (w.found &&
                b.phase.ticks > BOMB_BEFORE_REST_ENDS + w.steps * PERFURATRIZ_TICKS_PER_CELL) {
                return w.input;
            }
        }
        if (danger.at(game, at)) return take_cover(game, danger);
        return 0;
    };
}

}  // namespace dunavrel_core::testing
