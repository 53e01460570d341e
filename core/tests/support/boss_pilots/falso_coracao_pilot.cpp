// The false heart's pilot: dodging the rings, bombing the open ventricle from below.
#include "core/tests/support/boss_pilots/falso_coracao_pilot.hpp"
#include "core/tests/support/boss_pilots/pilot_cover.hpp"

#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/rules/dynamite.hpp"

namespace dunavrel_core::testing {

namespace {

// A stick laid with this many window ticks left goes off before the ventricle closes.
constexpr uint16_t BOMB_BEFORE_CLOSE = FUSE_TICKS + 20;

}  // namespace

PilotBrain falso_coracao_pilot() {
    return cover_first_pilot(
        FoeFrom::Fight, seen_danger_at_rest,
        [](const GameState& game, const PilotFoe& foe, const DangerGrid& danger) -> uint8_t {
            const BossState& b = *foe.record;
            const bool open = b.phase.tag == BossPhaseTag::Ventriculo;
            if (!open && b.phase.tag != BossPhaseTag::Abrindo) return 0;
            const std::vector<CellXY> below = heart_below_ventricle(b);
            const Walk w = walk_to(game, 0, [&](CellXY c) { return among(below, c); }, danger);
            if (!w.found) return 0;
            if (!w.reached) return w.input;
            const bool armed = open && b.invulnerable == 0 && b.phase.ticks > BOMB_BEFORE_CLOSE;
            return armed && !own_stick_lying(game) ? INPUT_ACTION : 0;
        });
}

}  // namespace dunavrel_core::testing
