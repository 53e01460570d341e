// The false heart's pilot: dodging the rings, bombing the open ventricle from below.
#include "core/tests/support/boss_pilots/falso_coracao_pilot.hpp"

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/dynamite.hpp"

namespace dunavrel_core::testing {

namespace {

// A stick laid with this many window ticks left goes off before the ventricle closes.
constexpr uint16_t BOMB_BEFORE_CLOSE = FUSE_TICKS + 20;

}  // namespace

Tape falso_coracao_pilot_tape(uint64_t seed) {
    return boss_pilot_tape("falso-coracao", seed);
}

PilotBrain falso_coracao_pilot() {
    return [](const GameState& game) -> uint8_t {
        const PlayerState& me = game.players[0];
        if (!me.standing()) return 0;
        const std::optional<LevelBoss> boss = level_boss(game);
        if (!boss || boss->dying() || !boss->active()) return 0;
        const BossState& b = *boss->record;
        const DangerGrid danger = seen_danger(game, false);
        if (danger.at(game, pilot_cell(game, 0))) return take_cover(game, danger);
        const bool open = b.phase.tag == BossPhaseTag::Ventriculo;
        if (!open && b.phase.tag != BossPhaseTag::Abrindo) return 0;
        const std::vector<CellXY> below = heart_below_ventricle(b);
        const Walk w = walk_to(
            game, 0, [&](CellXY c) { return among(below, c); }, danger);
        if (!w.found) return 0;
        if (!w.reached) return w.input;
        const bool armed = open && b.invulnerable == 0 && b.phase.ticks > BOMB_BEFORE_CLOSE;
        return armed && !own_stick_lying(game) ? INPUT_ACTION : 0;
    };
}

}  // namespace dunavrel_core::testing
