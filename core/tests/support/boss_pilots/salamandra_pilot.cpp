// The salamander's pilot: dodging its strikes, and timing a stick on the vent for the niche.
#include "core/tests/support/boss_pilots/salamandra_pilot.hpp"

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"

namespace dunavrel_core::testing {

Tape salamandra_pilot_tape(uint64_t seed) {
    return boss_pilot_tape("salamandra", seed);
}

PilotBrain salamandra_pilot() {
    return [](const GameState& game) -> uint8_t {
        const PlayerState& me = game.players[0];
        if (!me.standing()) return 0;
        const std::optional<LevelBoss> boss = level_boss(game);
        if (!boss || boss->dying() || !boss->active()) return 0;
        const BossDef* def = boss->def();
        if (!def) return 0;
        const DangerGrid danger = seen_danger(game, false);
        if (danger.at(game, pilot_cell(game, 0))) return take_cover(game, danger);
        const BotAdvice advice = salamandra_vent_advice(game, *boss->record, *def, 0);
        if (advice.kind == 1) return own_stick_lying(game) ? 0 : INPUT_ACTION;
        if (advice.kind != 0) return 0;
        const CellXY goal{advice.col, advice.row};
        const Walk w = walk_to(
            game, 0, [&](CellXY c) { return c == goal; }, danger);
        return w.found && !w.reached ? w.input : 0;
    };
}

}  // namespace dunavrel_core::testing
