// How the mother is hit: the open core, the rule of each module, the hands that take blasts for
// it, the swap or molt that follows a hit, and its defeat.
#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core {

namespace {

using namespace kovarna_phase;

// A hand piece stores its block's upper left cell, in cells and not units: one at (4, 8) holds
// columns 4 and 5 of rows 8 and 9.
bool in_block(const BossPiece& hand, int32_t col, int32_t row) {
    return (col == hand.a || col == hand.a + 1) && (row == hand.b || row == hand.b + 1);
}

bool on_core(const BossState& boss, int32_t col, int32_t row) {
    const auto core = kovarna_core_cells(boss);
    return std::ranges::find(core, CellXY{col, row}) != core.end();
}

// Sets a launched player down on the free cell nearest to it.
void set_down(GameState& game, PlayerState& p) {
    // Position, ground state and ride block change together, so nothing of the launch is carried
    // over to the new cell.
    const CellXY at = nearest_free_cell(game, cell_of(p.x), cell_of(p.y));
    p.x = cell_centre(at.x);
    p.y = cell_centre(at.y);
    p.ground = Ground::OnFloor;
    p.ride = RideBlock{};
}

}  // namespace

// The boss's position is its centre, and half the height leads down to the bottom row. For a body
// 5 high centred on cell (7, 3), 5 / 2 is 2, which gives row 5 and the cells (6, 5), (7, 5) and
// (8, 5).
std::array<CellXY, 3> kovarna_core_cells(const BossState& boss) {
    const int32_t col = cell_of(boss.x);
    const int32_t row = cell_of(boss.y) + boss.height / 2;
    return {CellXY{col - 1, row}, CellXY{col, row}, CellXY{col + 1, row}};
}

bool kovarna_weak_spot_at(const BossState& boss, int32_t col, int32_t row) {
    return boss.phase.tag == Core && on_core(boss, col, row);
}

// A hit must pass two tests: the core is open at that cell, and the blast is of the kind the
// module asks for. The three modules that want HIT_SPECIAL are the ones kovarna_special_blast_at
// can answer true for, so the two switches must be changed together. A module not listed takes any
// kind of hit.
bool kovarna_hit_test(const BossState& boss, int32_t col, int32_t row, HitKind kind) {
    if (!kovarna_weak_spot_at(boss, col, row)) return false;
    switch (installed_trick(boss)) {
        case ArenaIndex::Paiol:
            return kind == HIT_CHARGE;
        case ArenaIndex::Escorada:
            return kind == HIT_LOCATED;
        case ArenaIndex::Ramal:
        case ArenaIndex::Gaiolas:
        case ArenaIndex::Termal:
            return kind == HIT_SPECIAL;
        default:
            return true;
    }
}

std::optional<CellXY> kovarna_blast_hit_cell(const BossState& boss, std::span<const CellXY> cells) {
    if (installed_trick(boss) != ArenaIndex::Escorada || cells.empty()) return std::nullopt;
    // Walks the core's cells and not the blast's, so the answer doesn't depend on the order of
    // `cells`: a blast over (7, 5) and (6, 5) gives (6, 5).
    for (const CellXY c : kovarna_core_cells(boss)) {
        if (std::ranges::find(cells, c) != cells.end()) return c;
    }
    return std::nullopt;
}

bool kovarna_special_blast_at(const GameState& game, const BossState& boss,
                              const Dynamite& exploding) {
    switch (installed_trick(boss)) {
        case ArenaIndex::Ramal:
            return exploding.kind == DynamiteKind::OnTrolley;
        case ArenaIndex::Gaiolas: {
            if (game.mode == Mode::BattleRoyale) return false;
            // What counts is where the stick lies as it explodes, not how it got there: the cell
            // under it has to be a cage.
            const std::optional<LayoutFeature> f =
                map_cell_at(game, cell_of(exploding.x), cell_of(exploding.y));
            return f && f->tag == FeatureTag::Cage;
        }
        case ArenaIndex::Termal:
            // Relies on the records track_charges makes each tick; a stick it never recorded is
            // not special, even in this module.
            return std::ranges::any_of(boss.pieces, [&](const BossPiece& p) {
                return piece_is(p, KovarnaPieceKind::TrackedCharge) && p.a == exploding.id;
            });
        default:
            return false;
    }
}

bool kovarna_hand_covers(const BossState& boss, int32_t col, int32_t row) {
    return std::ranges::any_of(boss.pieces, [&](const BossPiece& p) {
        return piece_is(p, KovarnaPieceKind::Hand) && in_block(p, col, row);
    });
}

// Besides answering, this removes the hand. One call takes a single hand, the first in the list
// whose block holds the cell, and its cue sounds at the cell that was hit, not at the block's
// corner as in hands_step.
bool kovarna_intercepts_hit(GameState& game, BossState& boss, int32_t col, int32_t row) {
    const auto hand = std::ranges::find_if(boss.pieces, [&](const BossPiece& p) {
        return piece_is(p, KovarnaPieceKind::Hand) && in_block(p, col, row);
    });
    if (hand == boss.pieces.end()) return false;
    boss.pieces.erase(hand);
    push_kovarna_cue(game, KovarnaCue::HandLifts, {col, row});
    return true;
}

bool kovarna_covers_cell(const BossState& boss, int32_t col, int32_t row) {
    return boss_body_covers(boss, col, row) || kovarna_hand_covers(boss, col, row);
}

void kovarna_on_damaged(GameState& game, BossState& boss, const BossDef& def) {
    // Whatever the open core had under way stops here, before either branch starts a new phase.
    boss.cells.clear();
    boss.aux_e = 0;
    boss.aux_b = 0;
    std::erase_if(boss.pieces,
                  [](const BossPiece& p) { return piece_is(p, KovarnaPieceKind::ArmTip); });
    boss.cycle = 0;
    push_kovarna_cue(game, KovarnaCue::Damaged, kovarna_cue_cell(boss));
    const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
    // Same form: the other module comes in at once, without a molt, and resting hands are not
    // removed here.
    if (stage == boss.stage) {
        boss.aux_c = 0;
        start_module_swap(game, boss, def, next_module(game, boss));
        return;
    }
    // New form: the stage is stored first, because the molt's length and the module chosen in
    // molt_ends both go by it.
    boss.stage = stage;
    boss.cycle = 0;
    boss.stage_ticks = 0;
    std::erase_if(boss.pieces,
                  [](const BossPiece& p) { return piece_is(p, KovarnaPieceKind::Hand); });
    game.events.push_back(GameEvent::boss_stage(stage));
    push_kovarna_cue(game, KovarnaCue::FormChanges, kovarna_cue_cell(boss));
    uint16_t length = KOVARNA_MOLT_FALLBACK;
    if (!def.stages.empty()) {
        const size_t s = std::min<size_t>(stage, def.stages.size() - 1);
        if (const auto* molt = first_cycle_move<file::Transforma>(def, s)) length = molt->duracao;
    }
    // The molt runs with no module installed, so meanwhile kovarna_hit_test and the other module
    // switches take their default branch.
    install_module(game, boss, NO_TRICK, 0);
    boss.phase = BossPhase{Molt, length, length};
}

// Launched players are brought down first, while the hall still has its module; then the pieces,
// the counters and the module go. Only the phase's ticks are set, and its tag is left to the
// caller.
void kovarna_on_defeated(GameState& game, BossState& boss) {
    for (PlayerState& p : game.players) {
        if (p.alive && p.ground == Ground::Launched) set_down(game, p);
    }
    boss.pieces.clear();
    boss.aux_e = boss.aux_f = 0;
    boss.aux_b = 0;
    install_module(game, boss, NO_TRICK, 0);
    boss.phase.ticks = KOVARNA_DYING_TICKS;
    push_kovarna_cue(game, KovarnaCue::Defeated, kovarna_cue_cell(boss));
}

std::optional<SpawnCycle> kovarna_spawn_cycle(const BossState& boss) {
    // Follows the installed module, so the cycle is no longer reported as soon as the geysers'
    // module is swapped out.
    if (installed_trick(boss) != ArenaIndex::Termal) return std::nullopt;
    return SpawnCycle{KOVARNA_VENT_PERIOD, 0};
}

}  // namespace dunavrel_core
