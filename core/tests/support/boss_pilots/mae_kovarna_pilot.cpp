// The mother's pilot: dodging its moves, and dropping each module's stick on time.
#include "core/tests/support/boss_pilots/mae_kovarna_pilot.hpp"
#include "core/tests/support/boss_pilots/pilot_cover.hpp"

#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"

namespace dunavrel_core::testing {

PilotBrain mae_kovarna_pilot() {
    return cover_first_pilot(
        FoeFrom::Fight, seen_danger_at_rest,
        [](const GameState& game, const PilotFoe& foe, const DangerGrid& danger) -> uint8_t {
            if (!foe.def) return 0;
            const BotAdvice advice = kovarna_player_advice(game, *foe.record, *foe.def, 0);
            if (advice.kind == ADVICE_DROP) return own_stick_lying(game) ? 0 : INPUT_ACTION;
            if (advice.kind == ADVICE_STEP) {
                const CellXY at = pilot_cell(game, 0);
                const CellXY next{at.x + dir_dx(advice.dir), at.y + dir_dy(advice.dir)};
                return danger.at(game, next) ? 0 : input_towards(advice.dir);
            }
            if (advice.kind != ADVICE_GO) return 0;
            const CellXY goal{advice.col, advice.row};
            // A goal under a warning or a blast line is waited for where the pilot stands.
            if (danger.at(game, goal)) return 0;
            const Walk w = walk_to(game, 0, [&](CellXY c) { return c == goal; }, danger);
            return w.found && !w.reached ? w.input : 0;
        });
}

}  // namespace dunavrel_core::testing
