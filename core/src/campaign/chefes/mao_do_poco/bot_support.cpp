// The hand in the well's warnings, danger and advice for the bots.
#include "core/src/campaign/chefes/mao_do_poco/bot_support.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/mao_do_poco/cages.hpp"
#include "core/src/campaign/chefes/mao_do_poco/fight.hpp"
#include "core/src/campaign/chefes/mao_do_poco/hands.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// A grab hand's slam is dangerous this many ticks on either side of its countdown.
constexpr int32_t SLAM_SPAN_TICKS = 8;

// Appends without removing duplicates: where two hands' blocks overlap, the shared cells are
// listed twice.
void add_block(std::vector<CellXY>& out, const BossPiece& hand) {
    const auto cells = poco_block_cells(poco_hand_block(hand));
    out.insert(out.end(), cells.begin(), cells.end());
}

// A cage cell can have the floor kind, so the map's feature is looked up as well; a cell without a
// feature is open.
bool kick_cell_open(const GameState& game, const BossState& boss, CellXY c) {
    if (c.y < poco_first_arena_row(game, boss) || !game.in_grid(c.x, c.y)) return false;
    if (game.cell_at(c.x, c.y).kind() != CELL_FLOOR) return false;
    const auto feature = map_cell_at(game, c.x, c.y);
    return !feature || feature->tag != FeatureTag::Cage;
}

// Matches either end of a lift, so callers can ask with the upper or the lower cage. Null when the
// level has no cages or no lift ends there; otherwise it points at the lift in the game's state,
// not at a copy.
const CageLift* lift_with_end(const GameState& game, CellXY cell) {
    const CagesState* cages = poco_cages(game);
    if (!cages) return nullptr;
    for (const CageLift& lift : cages->lifts) {
        if (lift.ends[0] == cell || lift.ends[1] == cell) return &lift;
    }
    return nullptr;
}

// Pieces 0 and 1 are the grab hands, and the sweep hand has its own index. The size test keeps the
// loop within a record that holds fewer pieces.
bool hands_busy(const BossState& boss) {
    for (size_t h = 0; h < 2 && h < boss.pieces.size(); ++h) {
        if (boss.pieces[h].c == HAND_SHADOW) return true;
    }
    return poco_has_hands(boss) && boss.pieces[POCO_SWEEP_HAND].c != SWEEP_IDLE;
}

// A stick in any other state, such as one already moving after a kick, does not count as lying.
bool lying_on(const Dynamite& d, CellXY c) {
    const bool lying = d.kind == DynamiteKind::AtRest || d.kind == DynamiteKind::OnBelt;
    return lying && cell_of(d.x) == c.x && cell_of(d.y) == c.y;
}

BotAdvice advice(uint8_t kind, Direction dir, CellXY c) {
    return BotAdvice{kind, dir, c.x, c.y};
}

// The advice for a stick already beside the cage: kick it in while its fuse allows.
std::optional<BotAdvice> kick_advice(const GameState& game, std::span<const KickSpot> spots,
                                     uint8_t slot, CellXY at) {
    for (const KickSpot& s : spots) {
        const bool mine = std::ranges::any_of(game.dynamite, [&](const Dynamite& d) {
            return d.owner == slot && d.barrel == 0 && lying_on(d, s.first);
        });
        if (!mine) continue;
        // An empty BotAdvice is still a set optional: the caller returns it at once and gives no
        // other advice. That differs from the nullopt at the end, which lets the caller go on to
        // the drop.
        const auto live = std::ranges::find_if(
            game.dynamite, [&](const Dynamite& d) { return d.owner == slot && d.barrel != 1; });
        if (live == game.dynamite.end() || live->fuse < POCO_KICK_FUSE_TICKS) return BotAdvice{};
        // From the second cell, a step towards the cage runs into the stick and pushes it in.
        // Anywhere else the player is first sent to that cell.
        if (at == s.second) return advice(ADVICE_STEP, s.dir, s.second);
        return advice(ADVICE_GO, s.dir, s.second);
    }
    return std::nullopt;
}

}  // namespace

std::vector<KickSpot> poco_next_free_cell(const GameState& game, const BossState& boss,
                                          CellXY cage) {
    // The stick is pushed away from the body's centre column; a cage in that same column counts as
    // Right.
    const Direction side = cage.x < cell_of(boss.x) ? Direction::Left : Direction::Right;
    std::vector<KickSpot> out;
    for (const Direction d : {side, Direction::Down, Direction::Up}) {
        const int32_t dx = dir_dx(d);
        const int32_t dy = dir_dy(d);
        // Both cells lie against the push, one and two steps back from the cage. For a cage at (3,
        // 10) pushed Left, the stick goes on (4, 10) and the player on (5, 10).
        const KickSpot s{d, {cage.x - dx, cage.y - dy}, {cage.x - 2 * dx, cage.y - 2 * dy}};
        if (kick_cell_open(game, boss, s.first) && kick_cell_open(game, boss, s.second)) {
            out.push_back(s);
        }
    }
    return out;
}

std::optional<KickSpot> nearest_kick_spot(std::span<const KickSpot> spots, const BossState& boss,
                                          std::span<const CellXY> warned, CellXY player) {
    // Both cells must be usable, since the player visits each: the first to lay the stick, the
    // second to kick it.
    const auto usable = [&](CellXY c) {
        return !poco_hand_covers_cell(boss, c.x, c.y) &&
               std::ranges::find(warned, c) == warned.end();
    };
    std::optional<KickSpot> best;
    for (const KickSpot& s : spots) {
        if (!usable(s.first) || !usable(s.second)) continue;
        // The distance is in steps along the grid and ignores walls; the strict comparison keeps
        // the earlier spot on a tie.
        if (!best || manhattan(s.first, player) < manhattan(best->first, player)) best = s;
    }
    return best;
}

std::optional<CellXY> poco_target_cage(const GameState& game, const BossState& boss) {
    const auto eye_cage = poco_eye_cage(game_map_def(game), boss);
    if (!eye_cage) return std::nullopt;
    const CageLift* lift = lift_with_end(game, *eye_cage);
    if (!lift) return std::nullopt;
    // The eye's cage is one end of the lift, and the stick has to go in at the other.
    return lift->ends[0] == *eye_cage ? lift->ends[1] : lift->ends[0];
}

bool poco_cage_timing_ok(const GameState& game, const BossState& boss, const BossDef& def,
                         int32_t col, int32_t row) {
    const CageLift* lift = lift_with_end(game, {col, row});
    // The lift must be able to take a stick right now; one that is loaded, cooling down or broken
    // is refused whatever the eye does.
    if (!lift || lift->state != CageLoad::Idle || lift->cooldown != 0 || lift->broken != 0) {
        return false;
    }
    const BossPhase& phase = boss.phase;
    const file::Olho* eye = nullptr;
    uint32_t until_open = 0;
    switch (phase.tag) {
        case BossPhaseTag::Olho:
            // The eye is already open, so only the rest of its window matters: 226 ticks left is
            // enough, 225 is not.
            return phase.ticks > POCO_OPEN_SEND_TICKS;
        case BossPhaseTag::Desperta:
            // The opening is already under way, so the current move holds the window and the
            // phase's ticks are all that is left before it.
            eye = std::get_if<file::Olho>(poco_current_move(boss, def));
            until_open = phase.ticks;
            break;
        case BossPhaseTag::Pausa:
            if (boss.aux_e != 0) return false;
            [[fallthrough]];
        case BossPhaseTag::Troca:
        case BossPhaseTag::Agarra:
        case BossPhaseTag::Varre:
            // In these phases the eye can only open with the next move, after the rest of this
            // phase and that move's own warning. get_if yields null for a missing move as well as
            // for one of another kind, and both end in a refusal.
            eye = std::get_if<file::Olho>(poco_next_move(boss, def));
            if (eye) until_open = uint32_t{phase.ticks} + eye->aviso;
            break;
        default:
            return false;
    }
    if (!eye) return false;
    // The stick must not go off before the opening, nor after the window closes. Opening in 100
    // ticks with a duracao of 130 ends at 230 and passes; a duracao of 120 ends at 220 and fails.
    // Opening in 200 is too far off, however long the window.
    return until_open <= POCO_LATEST_SEND_TICKS && until_open + eye->duracao > POCO_OPEN_SEND_TICKS;
}

std::optional<WarningCells> poco_warning_cells(const GameState& game, const BossState& boss) {
    const BossDef* def = level_boss_def(game);
    if (!def) return std::nullopt;
    WarningCells w;
    bool any = false;
    for (size_t h = 0; h < 2 && h < boss.pieces.size(); ++h) {
        if (boss.pieces[h].c != HAND_SHADOW) continue;
        add_block(w.cells, boss.pieces[h]);
        const uint16_t t = poco_hand_countdown(boss, h);
        // One warning covers both hands, so it carries the countdown of the hand that lands first.
        w.ticks = any ? std::min(w.ticks, t) : t;
        any = true;
    }
    if (any) {
        // Keeps the total from falling below the ticks left.
        w.total = std::max(w.ticks, poco_grab_warning(*def));
        return w;
    }
    // The sweep is reported only when no grab hand is coming down, and only during its warning,
    // while aux_c counts down to its start.
    if (poco_has_hands(boss) && boss.pieces[POCO_SWEEP_HAND].c == SWEEP_WARNING &&
        boss.aux_c != 0) {
        return WarningCells{boss.cells, boss.aux_c, std::max(boss.aux_c, poco_sweep_warning(*def))};
    }
    return std::nullopt;
}

void poco_add_danger_cells(const GameState&, const BossState& boss,
                           std::vector<DangerWindow>& out) {
    for (size_t h = 0; h < 2 && h < boss.pieces.size(); ++h) {
        if (boss.pieces[h].c != HAND_SHADOW) continue;
        // Each hand keeps its own countdown here, unlike in the warning, where the two are merged.
        // A slam due in 20 ticks makes its cells dangerous from 20 to 28.
        const int32_t t = poco_hand_countdown(boss, h);
        for (const CellXY c : poco_block_cells(poco_hand_block(boss.pieces[h]))) {
            out.push_back({c.x, c.y, t, t + SLAM_SPAN_TICKS});
        }
    }
    if (!poco_has_hands(boss)) return;
    const BossPiece& sweep = boss.pieces[POCO_SWEEP_HAND];
    if (sweep.c == SWEEP_IDLE) return;
    // The sweep's d packs two values: the lowest bit is the direction, the rest the speed. A d of
    // 9 means speed 4 going left. The floor of 1 keeps the divisions below from dividing by zero.
    const int32_t speed = std::max(sweep.d >> 1, 1);
    const bool leftwards = (sweep.d & 1) != 0;
    // During the warning the hand has not set off yet, so its countdown is added to the travel
    // times.
    const int32_t offset = sweep.c == SWEEP_WARNING ? boss.aux_c : 0;
    for (const CellXY c : boss.cells) {
        // The danger zone is the cell widened by one cell on both sides. For cell 5 it runs from
        // the left edge of cell 4 to the right edge of cell 6.
        const int32_t lo = c.x * CELL_UNITS - CELL_UNITS;
        const int32_t hi = c.x * CELL_UNITS + 2 * CELL_UNITS;
        // Here ahead is the distance until the hand leaves the zone and near the distance until it
        // enters. Moving right from the left edge of cell 2 towards cell 5, near is 2 cells and
        // ahead is 5.
        const int32_t ahead = leftwards ? sweep.a - lo : hi - sweep.a;
        const int32_t near = leftwards ? sweep.a - hi : lo - sweep.a;
        // The hand has already passed this cell and does not come back within this sweep's path.
        if (ahead < 0) continue;
        // A hand already inside the zone has a negative near, taken as 0. The window is then
        // widened by 8 ticks at both ends, but never starts before now.
        const int32_t first = std::max(std::max(near, 0) / speed + offset - SLAM_SPAN_TICKS, 0);
        out.push_back({c.x, c.y, first, ahead / speed + offset + SLAM_SPAN_TICKS});
    }
}

BotAdvice poco_bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                        uint8_t player) {
    // Only one bot is advised at a time, so two of them don't work the same cage. When it dies,
    // the next living one takes over.
    const auto advisee = std::ranges::find_if(
        game.players, [](const PlayerState& p) { return p.alive && p.control() != CONTROL_HUMAN; });
    if (advisee == game.players.end() ||
        static_cast<size_t>(advisee - game.players.begin()) != player) {
        return {};
    }
    const std::optional<CellXY> cage = poco_target_cage(game, boss);
    if (!cage) return {};
    const std::vector<KickSpot> spots = poco_next_free_cell(game, boss, *cage);
    const PlayerState& me = *advisee;
    const CellXY at{cell_of(me.x), cell_of(me.y)};
    // Must come before the armed test: a stick waiting beside the cage also makes its owner armed,
    // and the kick would never be advised.
    if (const auto kick = kick_advice(game, spots, me.slot, at)) return *kick;
    const bool armed = std::ranges::any_of(
        game.dynamite, [&](const Dynamite& d) { return d.owner == me.slot && d.barrel == 0; });
    // The player's own stick lies somewhere else, so there is no advice until it is gone.
    if (armed) return {};
    const std::optional<WarningCells> warned = boss_warning_cells(game);
    // The span looks into the list held by warned, which must stay alive as long as the span is
    // used.
    const std::span<const CellXY> warned_cells =
        warned ? std::span<const CellXY>(warned->cells) : std::span<const CellXY>{};
    std::optional<KickSpot> spot = nearest_kick_spot(spots, boss, warned_cells, at);
    if (!spot) {
        if (spots.empty()) return {};
        // With each spot covered or warned, the bot still heads for the first one in the list's
        // order.
        spot = spots.front();
    }
    const CellXY goal = spot->first;
    // While a hand is coming down or sweeping, the bot may approach but is not told to drop.
    if (hands_busy(boss)) return advice(ADVICE_GO, Direction::Up, goal);
    // The drop is advised only on the spot's first cell. Once the stick lies there, the kick
    // advice takes over on later calls and sends the player to the second cell.
    if (poco_cage_timing_ok(game, boss, def, cage->x, cage->y) && at == goal) {
        return advice(ADVICE_DROP, Direction::Up, goal);
    }
    return advice(ADVICE_GO, Direction::Up, goal);
}

}  // namespace dunavrel_core
