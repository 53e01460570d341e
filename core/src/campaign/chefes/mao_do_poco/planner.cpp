// The hand in the well's move planning.
#include "core/src/campaign/chefes/mao_do_poco/planner.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <variant>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/mao_do_poco/cages.hpp"
#include "core/src/campaign/chefes/mao_do_poco/fight.hpp"
#include "core/src/campaign/chefes/mao_do_poco/hands.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Turns the cycle's current move into a phase, hand settings and cues, and puts it off when it
// cannot be carried out. poco_plan_move chooses the planner by the move's type. Grabs and sweeps
// list the possible places, order them by how near or how many the players are, and take the first
// that passes boss_move_escape_check. The boss record is written only once a plan holds, so a
// failed one has changed nothing but the random state. The failure is then counted in `aux_e`,
// which the fight's pause reads to decide between another try and the next move.
constexpr uint8_t MAO_DO_POCO_EASY = 0;
constexpr uint8_t MAO_DO_POCO_HARD = 2;
// The speed shares eight bits with the direction: 127 << 1 plus 1 is 255, the most `hand.d` can
// hold.
constexpr int32_t SWEEP_MAX_SPEED = 127;
// A grab hand's score: this much per cell from its home to the nearest player, plus a draw
// below 5 so that the hands take turns.
constexpr int32_t HAND_DISTANCE_WEIGHT = 4;
// The draw is 0 to 4, so a hand one cell nearer can be tied but not beaten: 4 * 3 + 4 and 4 * 4 +
// 0 are both 16, and the stable sort then keeps hand 0 first.
constexpr uint64_t HAND_SCORE_SPREAD = 5;

BossPhase mao_do_poco_timed(BossPhaseTag tag, uint16_t ticks) {
    BossPhase p{tag, ticks, ticks};
    return p;
}

// A pause of 100 becomes 125 on easy and 85 on hard, and stays 100 otherwise. The wider type holds
// the easy result: 60000 grows to 75000 and is then capped at 65535. The result is at least 1.
uint16_t scaled_pause(uint8_t difficulty, uint16_t d) {
    uint32_t t = d;
    if (difficulty == MAO_DO_POCO_EASY) t = d + d / 4u;
    if (difficulty == MAO_DO_POCO_HARD) t = d - d * 15u / 100u;
    return saturating_cast<uint16_t>(std::max<uint32_t>(t, 1));
}

void postpone(BossState& boss) {
    boss.phase = BossPhase{BossPhaseTag::Pausa, POCO_RETRY_TICKS};
    // The count marks the pause as a retry. It saturates, since wrapping to 0 would make it look
    // like an ordinary pause.
    boss.aux_e = saturating_inc(boss.aux_e);
}

BlockedCell body_and_hands(const BossState& boss) {
    // The returned check holds a reference to the boss, so it must not outlive the record.
    return [&boss](int32_t col, int32_t row) {
        return boss_body_covers(boss, col, row) || poco_hand_covers_cell(boss, col, row);
    };
}

bool mao_do_poco_dynamite_on(const GameState& game, CellXY c) {
    return std::ranges::any_of(game.dynamite, [&](const Dynamite& d) {
        return poco_hand_crushes(d) && cell_of(d.x) == c.x && cell_of(d.y) == c.y;
    });
}

bool grab_cell_open(const GameState& game, const BossState& boss, CellXY c,
                    const std::vector<CellXY>& claimed) {
    if (!game.in_grid(c.x, c.y) || game.cell_at(c.x, c.y).kind() != CELL_FLOOR) return false;
    const auto feature = map_cell_at(game, c.x, c.y);
    if (feature && feature->tag == FeatureTag::Cage) return false;
    if (mao_do_poco_dynamite_on(game, c) || poco_hand_covers_cell(boss, c.x, c.y)) return false;
    // Cells already claimed by the other hand of the same plan count as taken, so two blocks never
    // overlap.
    return std::ranges::find(claimed, c) == claimed.end();
}

int32_t mao_do_poco_nearest_distance(CellXY from, const std::vector<CellXY>& targets) {
    int32_t best = std::numeric_limits<int32_t>::max();
    for (const CellXY t : targets) best = std::min(best, manhattan(from, t));
    // Without targets the distance is 0, and the draw alone decides between the hands. The
    // starting maximum must not get out, because the score multiplies the distance by 4.
    return targets.empty() ? 0 : best;
}

std::optional<CellXY> nearest_target(CellXY from, const std::vector<CellXY>& targets) {
    std::optional<CellXY> best;
    for (const CellXY t : targets) {
        if (!best || manhattan(from, t) < manhattan(from, *best)) best = t;
    }
    return best;
}

// The block a hand from `home` grabs: the first fair one, nearest the player it goes for.
std::optional<CellXY> choose_block(GameState& game, const BossState& boss, CellXY home,
                                   const std::vector<CellXY>& targets, std::vector<CellXY>& claimed,
                                   uint16_t aviso) {
    // The hand goes for the player nearest its home, not the one nearest any block.
    const std::optional<CellXY> target = nearest_target(home, targets);
    std::vector<CellXY> blocks;
    // A block covers rows r and r + 1, so on a map 13 high the last start is row 10 and the block
    // ends on row 11, clear of the edge row. The columns follow the same rule.
    for (int32_t r = poco_first_arena_row(game, boss); r <= game.height - 3; ++r) {
        for (int32_t c = 1; c <= game.width - 3; ++c) {
            const auto cells = poco_block_cells({c, r});
            if (std::ranges::all_of(
                    cells, [&](CellXY x) { return grab_cell_open(game, boss, x, claimed); })) {
                blocks.push_back({c, r});
            }
        }
    }
    // Shuffling before a stable sort leaves blocks at equal distance in random order. With no
    // target the whole order stays random.
    shuffle(game.rng, std::span<CellXY>(blocks));
    if (target) {
        std::ranges::stable_sort(blocks, {}, [&](CellXY b) { return manhattan(b, *target); });
    }
    const BlockedCell blocked = body_and_hands(boss);
    for (const CellXY b : blocks) {
        // The check takes the cells of the hands placed before together with this block, because
        // players have to escape them all at once. `claimed` changes only when the block is
        // accepted.
        std::vector<CellXY> struck = claimed;
        for (const CellXY c : poco_block_cells(b)) struck.push_back(c);
        if (boss_move_escape_check(game, {struck, aviso}, blocked)) {
            claimed = std::move(struck);
            return b;
        }
    }
    return std::nullopt;
}

bool plan_sweep(GameState& game, BossState& boss, const file::Varredura& sweep) {
    if (!poco_has_hands(boss)) return false;
    for (size_t h = 0; h < 2; ++h) {
        const uint8_t s = boss.pieces[h].c;
        // A sweep waits until neither grab hand is in shadow, down or lifting; a recoiling one
        // does not hold it back.
        if (s != HAND_HOME && s != HAND_RECOILING) return false;
    }
    const std::vector<CellXY> targets = poco_target_cells(game);
    std::vector<int32_t> rows;
    for (int32_t r = poco_first_arena_row(game, boss); r <= game.height - 3; ++r) rows.push_back(r);
    shuffle(game.rng, std::span<int32_t>(rows));
    const auto players_on = [&](int32_t r) {
        return std::ranges::count_if(targets, [&](CellXY t) { return t.y == r || t.y == r + 1; });
    };
    // The rows with the most players on the band come first, and the shuffle above settles ties. A
    // player on row 7 counts for the bands starting at 6 and at 7.
    std::ranges::stable_sort(rows, std::greater<>{}, players_on);
    const BlockedCell blocked = body_and_hands(boss);
    for (const int32_t r : rows) {
        std::vector<CellXY> band = poco_scan_cells(game, r);
        // A band that leaves no escape is skipped for the next row; when none passes, the sweep is
        // put off.
        if (!boss_move_escape_check(game, {band, sweep.aviso}, blocked)) continue;
        const uint64_t z = next_u64(game.rng);
        const auto leftwards = static_cast<uint8_t>(z & 1);
        const int32_t speed = std::clamp(sweep.velocidade, 1, SWEEP_MAX_SPEED);
        BossPiece& hand = boss.pieces[POCO_SWEEP_HAND];
        // The hand starts on the edge it moves away from, and its height is the line between the
        // band's two rows.
        hand.a = leftwards != 0 ? game.width * CELL_UNITS : 0;
        hand.b = (r + 1) * CELL_UNITS;
        hand.c = SWEEP_WARNING;
        hand.d = static_cast<uint8_t>((speed << 1) + leftwards);
        boss.cells = std::move(band);
        boss.aux_c = sweep.aviso;
        // Ticks to cross the map at this speed: 15 cells at a tenth of a cell per tick take 150.
        // The phase adds the warning before the crossing and a tail after it.
        const int32_t crossing = game.width * CELL_UNITS / speed;
        boss.phase = mao_do_poco_timed(BossPhaseTag::Varre,
                                       saturating_cast<uint16_t>(static_cast<uint32_t>(
                                           crossing + sweep.aviso + POCO_SWEEP_TAIL_TICKS)));
        game.events.push_back(GameEvent::unit(EventKind::BossWarning));
        push_poco_cue(game, PocoCue::SweepWarned, {leftwards != 0 ? game.width - 2 : 1, r});
        boss.aux_e = 0;
        return true;
    }
    return false;
}

bool plan_breakdown(GameState& game, BossState& boss, const file::Troca& troca) {
    CagesState* cages = poco_cages(game);
    // Asked with `in_order`, so a breakdown cannot start while a lift is still out of order from
    // an earlier one.
    if (!cages || !poco_cages_resting(*cages, true)) return false;
    // Puts the lifts out of order for the length of the warning, which the Troca phase counts down
    // alongside until the swap.
    for (CageLift& lift : cages->lifts) lift.cooldown = std::max(lift.cooldown, troca.aviso);
    boss.aux_d = troca.aviso;
    boss.phase = mao_do_poco_timed(BossPhaseTag::Troca, std::max<uint16_t>(troca.aviso, 1));
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    const auto eye_cage = poco_eye_cage(game_map_def(game), boss);
    push_poco_cue(game, PocoCue::CagesBreak, eye_cage.value_or(POCO_EYE_CAGE_FALLBACK));
    boss.aux_e = 0;
    return true;
}

}  // namespace

std::vector<CellXY> poco_target_cells(const GameState& game) {
    std::vector<CellXY> out;
    for (const PlayerState& p : game.players) {
        if (p.standing() && boss_touchable(p)) out.push_back({cell_of(p.x), cell_of(p.y)});
    }
    return out;
}

// The band a sweep warns of: the floor cells of rows r and r + 1 without the outer columns. Walls
// are left out, and the grid test covers an r near the bottom.
std::vector<CellXY> poco_scan_cells(const GameState& game, int32_t r) {
    std::vector<CellXY> out;
    for (int32_t row = r; row <= r + 1; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            if (game.in_grid(col, row) && game.cell_at(col, row).kind() == CELL_FLOOR) {
                out.push_back({col, row});
            }
        }
    }
    return out;
}

bool poco_plan_hands(GameState& game, BossState& boss, uint16_t aviso, uint16_t descanso,
                     uint16_t recuo, uint8_t hands) {
    if (!poco_has_hands(boss)) return false;
    const std::vector<CellXY> targets = poco_target_cells(game);
    struct Candidate {
        size_t hand;
        CellXY home;
        int32_t score;
    };
    std::vector<Candidate> free;
    for (size_t h = 0; h < 2; ++h) {
        // A hand that is still out is passed over, so fewer hands than asked for may go, or none.
        if (boss.pieces[h].c != HAND_HOME || poco_hand_countdown(boss, h) != 0) continue;
        const CellXY home = poco_hand_home(game, boss, h);
        const auto spread = static_cast<int32_t>(next_u64(game.rng) % HAND_SCORE_SPREAD);
        free.push_back(
            {h, home, HAND_DISTANCE_WEIGHT * mao_do_poco_nearest_distance(home, targets) + spread});
    }
    std::ranges::stable_sort(free, {}, &Candidate::score);
    // The sort has put the lowest scores first, so cutting the list keeps the hands nearest a
    // player.
    if (free.size() > hands) free.resize(hands);
    std::vector<CellXY> claimed;
    std::vector<std::pair<Candidate, CellXY>> placed;
    for (const Candidate& c : free) {
        // Each hand placed adds to `claimed`, so the order of scores is also the order of choice.
        // A hand without a fair block stays home while the other may still go.
        if (const auto b = choose_block(game, boss, c.home, targets, claimed, aviso)) {
            placed.emplace_back(c, *b);
        }
    }
    if (placed.empty()) return false;
    // One recoil time serves both hands, so the latest grab sets it for a hand already down as
    // well.
    boss.aux_f = recuo;
    for (const auto& [c, b] : placed) {
        // The centre is the corner shared by the block's four cells. The stay is capped before the
        // cast to eight bits: 300 becomes 255, where a bare cast would leave 44.
        boss.pieces[c.hand] = {(b.x + 1) * CELL_UNITS, (b.y + 1) * CELL_UNITS, HAND_SHADOW,
                               static_cast<uint8_t>(std::min<uint16_t>(descanso, 255))};
        poco_hand_countdown(boss, c.hand) = aviso;
        push_poco_cue(game, PocoCue::HandLeaves, c.home);
    }
    game.events.push_back(GameEvent::unit(EventKind::BossAlert));
    return true;
}

void poco_plan_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const file::MoveDef* move = poco_current_move(boss, def);
    // Stays true for the branches that cannot fail. Those that can must set the phase themselves
    // when they succeed.
    bool planned = true;
    if (!move) {
        boss.phase = BossPhase{BossPhaseTag::Pausa, POCO_NO_MOVE_TICKS};
    } else if (const auto* p = std::get_if<file::Pausa>(move)) {
        boss.phase = BossPhase{BossPhaseTag::Pausa, scaled_pause(difficulty, p->duracao)};
    } else if (const auto* o = std::get_if<file::Olho>(move)) {
        boss.phase = mao_do_poco_timed(BossPhaseTag::Desperta, std::max<uint16_t>(o->aviso, 1));
        game.events.push_back(GameEvent::unit(EventKind::BossWarning));
        push_poco_cue(game, PocoCue::EyeStirs, poco_eye_cell(boss));
    } else if (const auto* g = std::get_if<file::Agarrao>(move)) {
        // A move that asks for 0 hands still sends one, and one that asks for 3 sends two.
        const uint8_t hands = std::clamp<uint8_t>(g->maos, 1, 2);
        planned = poco_plan_hands(game, boss, g->aviso, g->descanso, g->recuo, hands);
        // The phase is set here and not in poco_plan_hands, because the open eye borrows that
        // function and must keep its own phase.
        if (planned) {
            boss.phase = mao_do_poco_timed(
                BossPhaseTag::Agarra,
                saturating_cast<uint16_t>(static_cast<uint32_t>(g->aviso + POCO_GRAB_TAIL_TICKS)));
        }
    } else if (const auto* t = std::get_if<file::Troca>(move)) {
        planned = plan_breakdown(game, boss, *t);
    } else if (const auto* v = std::get_if<file::Varredura>(move)) {
        planned = plan_sweep(game, boss, *v);
    } else {
        boss.phase = BossPhase{BossPhaseTag::Pausa, POCO_NO_MOVE_TICKS};
    }
    if (planned) {
        // A count of 0 tells the fight's pause that this move is done with, also after the pause
        // for an absent or unknown move, so the cycle does not get stuck on it.
        boss.aux_e = 0;
    } else {
        postpone(boss);
    }
}

}  // namespace dunavrel_core
