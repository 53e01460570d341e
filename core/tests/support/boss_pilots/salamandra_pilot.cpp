// The salamander's pilot: dodging its strikes, and timing a stick on the vent for the niche.
#include "core/tests/support/boss_pilots/salamandra_pilot.hpp"
#include "core/tests/support/boss_pilots/pilot_cover.hpp"

#include "core/src/campaign/chefes/salamandra/salamandra.hpp"

namespace dunavrel_core::testing {

// Turns the advice of salamandra_vent_advice into key presses: kind 1 lays a stick, kind 0 walks
// to the advised cell, and other kinds wait. cover_first_pilot calls it only once the player's
// cell is out of danger.
PilotBrain salamandra_pilot() {
    return cover_first_pilot(
        FoeFrom::Fight, seen_danger_at_rest,
        [](const GameState& game, const PilotFoe& foe, const DangerGrid& danger) -> uint8_t {
            if (!foe.def) return 0;
            const BotAdvice advice = salamandra_vent_advice(game, *foe.record, *foe.def, 0);
            // While an own stick still lies, repeated advice presses nothing.
            if (advice.kind == 1) return own_stick_lying(game) ? 0 : INPUT_ACTION;
            if (advice.kind != 0) return 0;
            const CellXY goal{advice.col, advice.row};
            const Walk w = walk_to(game, 0, [&](CellXY c) { return c == goal; }, danger);
            return w.found && !w.reached ? w.input : 0;
        });
}

}  // namespace dunavrel_core::testing
