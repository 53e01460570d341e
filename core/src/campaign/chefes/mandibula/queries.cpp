// What the jaw answers the hit pipeline, the warnings and the bots.
#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/mandibula/mandibula.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

namespace {

constexpr uint16_t MANDIBULA_DANGER_TAIL_TICKS = 12;
constexpr int32_t BELT_TICKS_PER_CELL = 32;
// Bounds the walk along the belts, so a closed loop of belts still ends the search.
constexpr int MOST_BELT_MOVES = 6;
constexpr int32_t SWALLOW_SCORE = 260;
// A stick needs this long after it goes in, and the window this long after that; the levers'
// reversal must not come this soon after it reaches the throat.
constexpr uint16_t FUSE_MARGIN = 14;
// With the margin of 14, a stick must be in the mouth within 136 ticks. A ride of 4 moves (128
// ticks) can pass, one of 5 (160) cannot.
constexpr uint16_t FUSE_TICKS_LEFT = 150;
constexpr uint16_t WINDOW_MARGIN = 45;
constexpr uint16_t REVERSAL_MARGIN = 4;

// Ticks a stick from the cell rides before it reaches a throat cell; none when it never does.
std::optional<uint16_t> ride_ticks(const GameState& game, const JawMouth& m, int32_t col,
                                   int32_t row) {
    if (m.throat(col, row)) return 0;
    // The whole ride is traced with the belts as they run now. A reversal during the ride is not
    // followed here; the bot score rules it out with its own margin.
    const bool reversed = belts_reversed(game);
    for (int moves = 1; moves <= MOST_BELT_MOVES; ++moves) {
        const Direction d = belt_direction_at(game, col, row, reversed);
        // The belts end before the throat, so the stick would stay lying there.
        if (d == Direction::None) return std::nullopt;
        col += dir_dx(d);
        row += dir_dy(d);
        if (m.throat(col, row)) return static_cast<uint16_t>(BELT_TICKS_PER_CELL * moves);
    }
    return std::nullopt;
}

}  // namespace

bool mandibula_weak_spot_at(const BossState& boss, int32_t col, int32_t row) {
    return boss.phase.tag == BossPhaseTag::Aberta && boss.pieces.empty() &&
           jaw_mouth(boss).mouth(col, row);
}

std::optional<WarningCells> mandibula_warning_cells(const GameState& game, const BossState& boss) {
    const uint16_t bite = jaw_bite_ticks(boss);
    if (bite == 0 || boss.cells.empty()) return std::nullopt;
    if (!std::holds_alternative<LevelState>(game.mode_state)) return std::nullopt;
    // The total falls back to the ticks left when the level has no definition or its cycle has no
    // bite. Otherwise it is the larger of the two, so it never drops below the ticks left: 40 left
    // with an aviso of 90 gives 90.
    uint16_t total = bite;
    if (const BossDef* def = level_boss_def(game)) {
        if (const file::Mordida* m = first_cycle_move<file::Mordida>(boss, *def)) {
            total = std::max(bite, m->aviso);
        }
    }
    return WarningCells{boss.cells, bite, total};
}

void mandibula_add_danger_cells(const BossState& boss, std::vector<DangerWindow>& out) {
    const uint16_t bite = jaw_bite_ticks(boss);
    // Zero means no bite is pending. Cells may still be in the record then, so the countdown
    // decides, not the list.
    if (bite == 0) return;
    for (const CellXY c : boss.cells)
        out.push_back({c.x, c.y, bite, bite + MANDIBULA_DANGER_TAIL_TICKS});
}

// Puts three times on one clock, counted from now: when the mouth opens, when the stick arrives
// and when the belts turn. The cell scores only if the fuse, the open window and the belts all
// allow it; the score has no steps in between.
int32_t mandibula_bot_cell_score(const GameState& game, const BossState& boss, const BossDef& def,
                                 int32_t col, int32_t row) {
    if (boss.invulnerable != 0 || !boss.pieces.empty()) return 0;
    const std::optional<uint16_t> ride = ride_ticks(game, jaw_mouth(boss), col, row);
    if (!ride) return 0;
    const file::Abrir* open = first_cycle_move<file::Abrir>(boss, def);
    if (!open) return 0;
    uint16_t opens_in = 0;  // E: ticks until the mouth is open
    uint16_t open_for = 0;  // D: the window's ticks from then
    std::optional<uint16_t> reversal;
    const BossPhase& ph = boss.phase;
    if (ph.tag == BossPhaseTag::Aberta) {
        open_for = ph.ticks;
        if (open->inverte_em != 0) {
            // The belts turn LEVER_MOVE_TICKS after the levers start at inverte_em. With
            // inverte_em 100 and 70 ticks of the window gone, 90 are left. Once that moment has
            // passed the value stays at 0, which refuses each cell below.
            const int32_t elapsed = ph.total - ph.ticks;
            reversal = static_cast<uint16_t>(
                std::max<int32_t>(open->inverte_em + LEVER_MOVE_TICKS - elapsed, 0));
        }
    } else if (ph.tag == BossPhaseTag::Abre || ph.tag == BossPhaseTag::Pausa) {
        if (ph.tag == BossPhaseTag::Abre) {
            opens_in = ph.ticks;
        } else {
            // During a pause the mouth only counts as opening if the next move is an Abrir; its
            // warning then follows the rest of the pause.
            const file::MoveDef* next = mandibula_next_move(boss, def);
            if (!next || !std::holds_alternative<file::Abrir>(*next)) return 0;
            opens_in = static_cast<uint16_t>(open->aviso + ph.ticks);
        }
        open_for = open->duracao;
        if (open->inverte_em != 0) {
            reversal = static_cast<uint16_t>(open->inverte_em + opens_in + LEVER_MOVE_TICKS);
        }
    } else {
        return 0;
    }
    // A stick that arrives early counts from the opening, a late one from its arrival: opening in
    // 50, a ride of 64 gives 64 and a ride of 32 gives 50.
    const uint16_t in_mouth = std::max(opens_in, *ride);
    if (static_cast<uint16_t>(in_mouth + FUSE_MARGIN) > FUSE_TICKS_LEFT) return 0;
    // The window must last 45 ticks beyond the entry. With the entry at 64 and the opening at 50,
    // a window of 60 ends at 110 and passes (109 needed); one of 58 ends at 108 and fails.
    if (static_cast<uint16_t>(opens_in + open_for) <
        static_cast<uint16_t>(in_mouth + WINDOW_MARGIN)) {
        return 0;
    }
    const auto soon = static_cast<uint16_t>(in_mouth + REVERSAL_MARGIN);
    // Levers already on their way to reversed give the exact time left, so it replaces the one
    // worked out from the move. With the entry at 64, at least 69 lever ticks must remain.
    if (jaw_lever_ticks(boss) != 0 && jaw_lever_target(boss) == LEVERS_REVERSED) {
        if (soon >= jaw_lever_ticks(boss)) return 0;
    } else if (reversal && soon >= *reversal) {
        return 0;
    }
    return SWALLOW_SCORE;
}

}  // namespace dunavrel_core
