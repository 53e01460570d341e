// The hand in the well's pilot: dodging the hands, sending sticks up the eye's cage.
#include "core/tests/support/boss_pilots/mao_do_poco_pilot.hpp"
#include "core/src/state/units.hpp"

#include <algorithm>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/chefes/mao_do_poco/bot_support.hpp"
#include "core/src/campaign/chefes/mao_do_poco/hands.hpp"
#include "core/src/rules/dynamite.hpp"

namespace dunavrel_core::testing {

namespace {

// What the screen shows besides the warnings: the band of a sweep under way.
DangerGrid hand_danger(const GameState& game, const BossState& boss) {
    // The body is marked without its neighbouring cells, which lets the pilot stand right beside
    // it.
    DangerGrid d = seen_danger(game, false);
    // poco_has_hands comes first so that the sweeping hand's piece is read only for a boss that
    // has hands. The boss's cells are taken as the band only while that hand is not idle.
    if (poco_has_hands(boss) && boss.pieces[POCO_SWEEP_HAND].c != SWEEP_IDLE) {
        for (const CellXY c : boss.cells) d.mark(game, c);
    }
    return d;
}

// The pointer leads into the game's own list, so it serves only within the step being decided.
// Null when the pilot has no stick out.
const Dynamite* own_stick(const GameState& game) {
    const auto it =
        std::ranges::find_if(game.dynamite, [](const Dynamite& d) { return d.owner == 0; });
    return it != game.dynamite.end() ? &*it : nullptr;
}

// In the Olho phase a stick is sent only while the phase counter is above the limit; at the limit
// or below, no new one is laid.
bool sending_time(const BossState& b) {
    if (b.invulnerable != 0) return false;
    return b.phase.tag == BossPhaseTag::Desperta ||
           (b.phase.tag == BossPhaseTag::Olho && b.phase.ticks > POCO_OPEN_SEND_TICKS);
}

}  // namespace

// The brain keeps no memory between steps. How far the job has come is read from the game: with no
// stick of its own out it walks to the spot and lays one, and with one out it goes round to kick
// it.
PilotBrain mao_do_poco_pilot() {
    return [](const GameState& game) -> uint8_t {
        const std::optional<PilotFoe> foe = pilot_foe(game, FoeFrom::Intro);
        if (!foe) return 0;
        const BossState& b = *foe->record;
        const DangerGrid danger = hand_danger(game, b);
        const CellXY at = pilot_cell(game, 0);
        const std::optional<CellXY> cage = poco_target_cage(game, b);
        if (!cage) return danger.at(game, at) ? take_cover(game, danger) : 0;
        // A spot under a hand's shadow or in a sweep's band is no spot to wait on.
        const std::optional<WarningCells> warning = boss_warning_cells(game);
        const bool sweeping = poco_has_hands(b) && b.pieces[POCO_SWEEP_HAND].c != SWEEP_IDLE;
        const auto warned = [&](CellXY c) {
            return (warning && std::ranges::find(warning->cells, c) != warning->cells.end()) ||
                   (sweeping && std::ranges::find(b.cells, c) != b.cells.end());
        };
        std::optional<KickSpot> spot;
        // `first` is the cell for the stick and `second` the one to kick from, so both must be
        // clear. The earliest clear spot in the list wins, and the choice is made anew each step.
        for (const KickSpot& s : poco_next_free_cell(game, b, *cage)) {
            const bool clear = !poco_hand_covers_cell(b, s.first.x, s.first.y) &&
                               !poco_hand_covers_cell(b, s.second.x, s.second.y) &&
                               !warned(s.first) && !warned(s.second);
            if (clear) {
                spot = s;
                break;
            }
        }
        if (!spot) return danger.at(game, at) ? take_cover(game, danger) : 0;
        if (const Dynamite* stick = own_stick(game)) {
            const bool beside = stick->kind == DynamiteKind::AtRest &&
                                CellXY{cell_of(stick->x), cell_of(stick->y)} == spot->first;
            // With 30 fuse ticks or fewer the kick is given up and the pilot only looks after
            // itself. The same goes for a stick that is moving or lies on another cell.
            if (beside && stick->fuse > 30) {
                const Walk w =
                    walk_to(game, 0, [&](CellXY c) { return c == spot->second; }, danger);
                // Pressing the spot's direction waits until the pilot stands centred on the
                // kicking cell; before that the walk's own input is used.
                if (w.found && w.reached) return input_towards(spot->dir);
                if (w.found) return w.input;
            }
            return danger.at(game, at) ? take_cover(game, danger) : 0;
        }
        const Walk w = walk_to(game, 0, [&](CellXY c) { return c == spot->first; }, danger);
        // Laying comes before the danger check, so a pilot in place at the right time drops its
        // stick even when its cell has become dangerous. At any other time it waits there, or
        // takes cover.
        if (w.found && w.reached && sending_time(b)) return INPUT_ACTION;
        if (danger.at(game, at)) return take_cover(game, danger);
        return w.found && !w.reached ? w.input : 0;
    };
}

}  // namespace dunavrel_core::testing
