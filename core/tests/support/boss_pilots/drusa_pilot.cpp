// Drusa's pilot: out of every warned cell, and a stick on its back edge while it stands still.
#include "core/tests/support/boss_pilots/drusa_pilot.hpp"

#include <algorithm>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/tests/support/boss_pilots/pilot_cover.hpp"

namespace dunavrel_core::testing {

namespace {

constexpr uint32_t DRUSA_TICKS_PER_CELL = 24;
constexpr uint32_t COVER_STEPS = 4;
// The stick must go off this long before the back edge may move.
constexpr uint32_t DRUSA_BOMB_MARGIN = 10;
// Where the pilot waits: off the claw strip, in front of Drusa and to one side.
constexpr CellXY WAIT_CELLS[] = {{4, 9}, {10, 9}, {3, 8}, {11, 8}};

// Ticks the back edge keeps still from now on; 0 while it may turn or move.
uint32_t still_for(const BossState& b) {
    switch (b.phase.tag) {
        case BossPhaseTag::Garra:
            return b.phase.ticks + 16u + 240u;
        case BossPhaseTag::Golpe:
            return b.phase.ticks + 240u;
        case BossPhaseTag::Janela:
            return b.phase.ticks;
        default:
            return 0;
    }
}

// The cells from which the pilot's stick reaches the back edge, with a way out near.
std::vector<CellXY> back_spots(const GameState& game, const BossState& b,
                               const DangerGrid& danger) {
    return stick_spots_reaching(game, boss_back_cells(b), danger, COVER_STEPS);
}

}  // namespace

PilotBrain drusa_pilot() {
    return bombing_pilot(
        seen_danger_at_rest,
        [](const GameState& game, const BossState& b, const DangerGrid& danger) -> uint8_t {
            const uint32_t still = still_for(b);
            if (still > 0 && b.invulnerable == 0 && !own_stick_lying(game)) {
                const std::vector<CellXY> spots = back_spots(game, b, danger);
                const Walk w = walk_to(game, 0, [&](CellXY c) { return among(spots, c); }, danger);
                const uint32_t need =
                    FUSE_TICKS + DRUSA_BOMB_MARGIN + w.steps * DRUSA_TICKS_PER_CELL;
                if (w.found && w.reached && still > FUSE_TICKS + DRUSA_BOMB_MARGIN)
                    return INPUT_ACTION;
                if (w.found && still > need) return w.input;
            }
            if (own_stick_lying(game)) return 0;
            const Walk w = walk_to(
                game, 0,
                [&](CellXY c) {
                    return std::ranges::find(WAIT_CELLS, c) != std::end(WAIT_CELLS) &&
                           !danger.at(game, c);
                },
                danger);
            return w.found && !w.reached ? w.input : 0;
        });
}

}  // namespace dunavrel_core::testing
