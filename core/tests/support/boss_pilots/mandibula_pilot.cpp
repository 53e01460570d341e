// The jaw's pilot: dodging the bites, feeding the belts.
#include "core/tests/support/boss_pilots/mandibula_pilot.hpp"

#include "core/src/campaign/chefes/mandibula/mandibula.hpp"

namespace dunavrel_core::testing {

namespace {

// In a stage that works the levers the pilot lets the first window go by, to see the belts
// turn: the stage's first cycle is over by then.
constexpr uint16_t WATCH_THE_LEVERS_TICKS = 1100;

// The cells whose stick would reach the open throat in time.
bool feeds_the_throat(const GameState& game, const BossState& b, const BossDef& def, CellXY c) {
    return mandibula_bot_cell_score(game, b, def, c.x, c.y) > 0;
}

}  // namespace

PilotBrain mandibula_pilot() {
    return [](const GameState& game) -> uint8_t {
        const std::optional<PilotFoe> foe = pilot_foe(game);
        if (!foe) return 0;
        const BossState& b = *foe->record;
        const BossDef* def = foe->def;
        const DangerGrid danger = seen_danger(game, false);
        const CellXY at = pilot_cell(game, 0);
        const bool watching = b.stage >= 1 && b.stage_ticks < WATCH_THE_LEVERS_TICKS;
        if (def && !watching && !own_stick_lying(game)) {
            const Walk w = walk_to(
                game, 0, [&](CellXY c) { return feeds_the_throat(game, b, *def, c); }, danger);
            if (w.found && w.reached) return INPUT_ACTION;
            if (w.found && !danger.at(game, at)) return w.input;
        }
        if (danger.at(game, at)) return take_cover(game, danger);
        return 0;
    };
}

}  // namespace dunavrel_core::testing
