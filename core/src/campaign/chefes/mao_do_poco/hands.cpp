// The hand in the well's hands: their blocks, their slams and recoils, and the sweep.
#include "core/src/campaign/chefes/mao_do_poco/hands.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/mao_do_poco/cages.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// How far off the sweep hand's point a player is still caught, in units on each axis.
constexpr int32_t SWEEP_REACH = CELL_UNITS - 1;

// The same test as in poco_target_cells, so the players a plan aims at are the ones a hand can
// strike.
bool strikable(const PlayerState& p) {
    return p.standing() && boss_touchable(p);
}

// The slam: players in the block are struck, and every stick lying there goes off next update.
void hand_strike(GameState& game, const BossPiece& hand) {
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (strikable(p) && poco_block_contains(hand, cell_of(p.x), cell_of(p.y))) {
            strike_player(game, i);
        }
    }
    std::vector<int32_t> ids;
    for (const Dynamite& d : game.dynamite) {
        if (poco_hand_crushes(d) && poco_block_contains(hand, cell_of(d.x), cell_of(d.y))) {
            ids.push_back(d.id);
        }
    }
    for (Dynamite& d : game.dynamite) {
        if (std::ranges::find(ids, d.id) != ids.end()) d.fuse = 0;
    }
}

// The state and the countdown are reset together, because poco_plan_hands takes a hand only when
// it is home and its countdown is 0.
void send_home(const GameState& game, BossState& boss, size_t h) {
    const CellXY home = poco_hand_home(game, boss, h);
    BossPiece& hand = boss.pieces[h];
    hand = {cell_centre(home.x), cell_centre(home.y), HAND_HOME, 0};
    poco_hand_countdown(boss, h) = 0;
}

// Runs one grab hand through shadow, down, lifting and home, with recoiling as the other way home.
// Each state lasts as long as its countdown; a hand at home or in an unknown state is left alone.
void grab_hand_step(GameState& game, BossState& boss, size_t h) {
    BossPiece& hand = boss.pieces[h];
    if (hand.c < HAND_SHADOW || hand.c > HAND_RECOILING) return;
    uint16_t& countdown = poco_hand_countdown(boss, h);
    const uint16_t before = countdown;
    countdown = before > 0 ? static_cast<uint16_t>(before - 1) : 0;
    // A countdown of 2 drops to 1 and waits; 1 and 0 both act now. A warning of 75 therefore slams
    // on the 75th step after the plan.
    if (before >= 2) return;
    const CellXY b = poco_hand_block(hand);
    switch (hand.c) {
        case HAND_SHADOW:
            hand_strike(game, hand);
            hand.c = HAND_DOWN;
            // `hand.d` is the stay the plan stored; 0 still gives one tick on the floor.
            countdown = std::max<uint16_t>(hand.d, 1);
            for (const CellXY c : poco_block_cells(b)) {
                // One slam sends four cues: the main one for the top-left cell and a lesser one
                // for each of the other three.
                push_poco_cue(game, c == b ? PocoCue::HandSlams : PocoCue::HandSlamsAround, c);
            }
            return;
        case HAND_DOWN:
            hand.c = HAND_LIFTING;
            countdown = HAND_LIFT_TICKS;
            push_poco_cue(game, PocoCue::HandLifts, b);
            return;
        // Lifting and recoiling end the same way, back in the cage.
        default:
            send_home(game, boss, h);
            return;
    }
}

void sweep_step(GameState& game, BossState& boss) {
    BossPiece& hand = boss.pieces[POCO_SWEEP_HAND];
    const bool leftwards = (hand.d & 1) != 0;
    if (hand.c == SWEEP_WARNING) {
        const uint16_t before = boss.aux_c;
        boss.aux_c = before > 0 ? static_cast<uint16_t>(before - 1) : 0;
        if (before > 1) return;
        hand.c = SWEEP_MOVING;
        // The cue is placed just inside the side the hand enters from: on a map 15 wide, column 13
        // when it moves left and column 1 when it moves right.
        const int32_t col = leftwards ? game.width - 2 : 1;
        push_poco_cue(game, PocoCue::SweepMoves, {col, cell_of(hand.b - CELL_UNITS)});
        return;
    }
    if (hand.c != SWEEP_MOVING) return;
    // A `d` of 41 means speed 20, leftwards: 41 >> 1 is 20 and the low bit is 1. The floor of 1
    // keeps the hand moving, so the sweep ends.
    const int32_t speed = std::max(hand.d >> 1, 1);
    const int32_t dir = leftwards ? -1 : 1;
    hand.a += speed * dir;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        // `hand.b` lies on the line between the band's two rows, so one reach on that axis catches
        // players in both.
        if (strikable(p) && std::abs(p.x - hand.a) <= SWEEP_REACH &&
            std::abs(p.y - hand.b) <= SWEEP_REACH) {
            strike_player(game, i);
        }
    }
    const int32_t limit = leftwards ? -CELL_UNITS : game.width * CELL_UNITS + CELL_UNITS;
    // Multiplying by the direction lets one test serve both ways. The hand goes one whole cell
    // beyond the far edge before it is done: going left, at x = 0 it still has a cell to travel.
    if ((limit - boss.pieces[POCO_SWEEP_HAND].a) * dir <= 0) {
        boss.pieces[POCO_SWEEP_HAND].c = SWEEP_IDLE;
        // The cells hold the band of the warning, which lasts until the sweep is over.
        boss.cells.clear();
    }
}

}  // namespace

void push_poco_cue(GameState& game, PocoCue cue, CellXY at) {
    game.events.push_back(
        GameEvent::boss_cue(BossKind::MaoDoPoco, static_cast<uint8_t>(cue), at.x, at.y));
}

bool poco_has_hands(const BossState& boss) {
    return boss.pieces.size() >= POCO_HAND_COUNT;
}

// Undoes the planner's placing: a block at (4, 6) has its centre on the corner (5, 7) in cells,
// and one cell back on each axis gives (4, 6) again.
CellXY poco_hand_block(const BossPiece& hand) {
    return {cell_of(hand.a - CELL_UNITS), cell_of(hand.b - CELL_UNITS)};
}

bool poco_block_contains(const BossPiece& hand, int32_t col, int32_t row) {
    const CellXY b = poco_hand_block(hand);
    return col >= b.x && col <= b.x + 1 && row >= b.y && row <= b.y + 1;
}

std::array<CellXY, 4> poco_block_cells(CellXY b) {
    return {b, CellXY{b.x + 1, b.y}, CellXY{b.x, b.y + 1}, CellXY{b.x + 1, b.y + 1}};
}

bool poco_hand_crushes(const Dynamite& d) {
    return d.kind == DynamiteKind::AtRest || d.kind == DynamiteKind::Sliding ||
           d.kind == DynamiteKind::OnBelt;
}

uint16_t& poco_hand_countdown(BossState& boss, size_t hand) {
    return hand == 0 ? boss.aux_a : boss.aux_b;
}

uint16_t poco_hand_countdown(const BossState& boss, size_t hand) {
    return hand == 0 ? boss.aux_a : boss.aux_b;
}

bool poco_hand_covers_cell(const BossState& boss, int32_t col, int32_t row) {
    // The bound of 2 leaves out the sweep hand. Its SWEEP_MOVING has the same value as HAND_DOWN,
    // so it would otherwise count as a block on the floor.
    for (size_t h = 0; h < 2 && h < boss.pieces.size(); ++h) {
        const BossPiece& hand = boss.pieces[h];
        if (hand.c == HAND_DOWN && poco_block_contains(hand, col, row)) return true;
    }
    return false;
}

bool poco_intercepts_hit(GameState& game, BossState& boss, int32_t col, int32_t row) {
    for (size_t h = 0; h < 2 && h < boss.pieces.size(); ++h) {
        BossPiece& hand = boss.pieces[h];
        // Only a down or recoiling hand absorbs the hit. A shadow or a lifting hand over the cell
        // lets it pass, and the search goes on to the other hand.
        if (!poco_block_contains(hand, col, row)) continue;
        if (hand.c == HAND_RECOILING) return true;
        if (hand.c == HAND_DOWN) {
            hand.c = HAND_RECOILING;
            // Replaces what was left of the stay on the floor with the recoil time that the last
            // grab plan stored for both hands.
            poco_hand_countdown(boss, h) = std::max<uint16_t>(boss.aux_f, 1);
            push_poco_cue(game, PocoCue::HandRecoils, {col, row});
            return true;
        }
    }
    return false;
}

void poco_hands_step(GameState& game, BossState& boss) {
    if (!poco_has_hands(boss)) return;
    grab_hand_step(game, boss, 0);
    grab_hand_step(game, boss, 1);
    sweep_step(game, boss);
}

void poco_make_hands(BossState& boss, CellXY home_left, CellXY home_right) {
    boss.pieces = {
        {cell_centre(home_left.x), cell_centre(home_left.y), HAND_HOME, 0},
        {cell_centre(home_right.x), cell_centre(home_right.y), HAND_HOME, 0},
        {0, 0, SWEEP_IDLE, 0},
    };
}

}  // namespace dunavrel_core
