// The Bagre's pilot: a blast on land to lure it out, then a stick beside the stranded body.
#include "core/tests/support/boss_pilots/bagre_pilot.hpp"
#include "core/src/state/units.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/chefes/bagre/bagre.hpp"
#include "core/src/campaign/chefes/bagre/lake.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core::testing {

namespace {

constexpr uint32_t TICKS_PER_CELL = 24;
// A stick laid beside the body with this many stranded ticks left still goes off in time.
constexpr uint16_t BOMB_BEFORE_DIVE = FUSE_TICKS + 20;
// How far around a lying stick the fish may land: a 4 x 3 body over the blast cell.
constexpr int32_t ZONE_REACH_X = 3;
constexpr int32_t ZONE_REACH_Y = 2;

// Where the fish may come down on an own stick's blast, marked as danger.
void mark_landing_reach(const GameState& game, DangerGrid& danger) {
    for (const Dynamite& d : game.dynamite) {
        if (d.owner != 0) continue;
        const CellXY at{cell_of(d.x), cell_of(d.y)};
        for (int32_t dy = -ZONE_REACH_Y; dy <= ZONE_REACH_Y; ++dy) {
            for (int32_t dx = -ZONE_REACH_X; dx <= ZONE_REACH_X; ++dx) {
                danger.mark(game, {at.x + dx, at.y + dy});
            }
        }
    }
}

// Dry floor beside the stranded body: a stick in the water burns too long.
bool beside_body(const GameState& game, const BossState& b, CellXY c) {
    if (!game.in_grid(c.x, c.y) || game.cell_at(c.x, c.y).kind() != CELL_FLOOR) return false;
    if (is_water_cell(game, c)) return false;
    if (boss_body_covers(b, c.x, c.y)) return false;
    return std::ranges::any_of(DIRECTIONS, [&](Direction d) {
        return boss_body_covers(b, c.x + dir_dx(d), c.y + dir_dy(d));
    });
}

}  // namespace

PilotBrain bagre_pilot() {
    return [](const GameState& game) -> uint8_t {
        const std::optional<PilotFoe> foe = pilot_foe(game, FoeFrom::Intro);
        if (!foe) return 0;
        const BossState& b = *foe->record;
        DangerGrid danger = seen_danger(game, false);
        mark_landing_reach(game, danger);
        const CellXY at = pilot_cell(game, 0);
        const BossPhaseTag tag = b.phase.tag;
        const bool lying = own_stick_lying(game);
        if (tag == BossPhaseTag::Encalha && !lying && b.invulnerable == 0 &&
            b.phase.ticks > BOMB_BEFORE_DIVE) {
            const Walk w =
                walk_to(game, 0, [&](CellXY c) { return beside_body(game, b, c); }, danger);
            if (w.found && w.reached) return INPUT_ACTION;
            if (w.found && b.phase.ticks > BOMB_BEFORE_DIVE + w.steps * TICKS_PER_CELL) {
                return w.input;
            }
        }
        const bool under = tag == BossPhaseTag::Nada || tag == BossPhaseTag::Mergulha;
        if (under && !lying && b.invulnerable == 0) {
            const auto bait = bagre_bait_cell(game, b.hits_taken, b.stage);
            if (bait) {
                const Walk w = walk_to(game, 0, [&](CellXY c) { return c == *bait; }, danger);
                if (w.found && w.reached) return INPUT_ACTION;
                if (w.found) return w.input;
            }
        }
        if (danger.at(game, at)) return take_cover(game, danger);
        return 0;
    };
}

}  // namespace dunavrel_core::testing
