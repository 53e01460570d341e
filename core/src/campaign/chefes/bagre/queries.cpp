// What the Bagre answers the blasts, the screen and the bots: its body only while stranded, the
// warned landing zones, waves and flood, and where a bot baits it and hits it.
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/bagre/bagre.hpp"
#include "core/src/campaign/chefes/bagre/lake.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// How long after the landing the bots keep off the zone.
constexpr int32_t LANDING_DANGER_TICKS = 10;
// A bot starts for the bait this many ticks before the Bagre can hear again.
constexpr int32_t BAIT_LEAD_TICKS = 150;
// Below this deafness a stick laid now is heard: its fuse outlasts what is left.
constexpr uint16_t BAIT_DEAF_TICKS = 139;
// A stick laid at the body must go off before the Bagre dives: the fuse and a step away, longer
// when it lies in the water.
constexpr int32_t ATTACK_DRY_TICKS = 166;
constexpr int32_t ATTACK_WATER_TICKS = 241;
// Added to the walk only when the bot is not yet on the attack cell.
constexpr int32_t ATTACK_LAY_TICKS = 12;
// Both limits are inclusive and measured to the nearest water cell.
constexpr int32_t BAIT_MIN_REACH = 1;
constexpr int32_t BAIT_MAX_REACH = 3;
// A retreat cell at ring distance 2 from any body cell is refused, and one at 3 is accepted.
constexpr int32_t RETREAT_BODY_CHEBYSHEV = 3;
// A cell in a stick's row or column is refused up to 4 cells away and accepted from 5.
constexpr int32_t RETREAT_LINE_CELLS = 5;

// Both axes must match, so on a 15 by 13 grid this is true only for (1, 1), (13, 1), (1, 11) and
// (13, 11).
bool inner_corner(const GameState& game, CellXY c) {
    const bool side_x = c.x == 1 || c.x == game.width - 2;
    const bool side_y = c.y == 1 || c.y == game.height - 2;
    return side_x && side_y;
}

// A bank cell a bot may stand on: plain floor, dry, off the inner corners, no stick on it.
bool plain_bank(const GameState& game, CellXY c) {
    // The cell is read without a range test, so callers must pass cells inside the grid; here they
    // all come from each_inner_cell.
    return game.cell_at(c.x, c.y).kind() == CELL_FLOOR && !is_water_cell(game, c) &&
           !inner_corner(game, c) && !blocking_dynamite_at(game, c.x, c.y);
}

// The interior cells, row by row: the order every bot answer breaks its last tie with.
template <class Visit>
void each_inner_cell(const GameState& game, Visit visit) {
    // A grid less than 3 cells wide or high has no interior, and visit is then not called.
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) visit(CellXY{col, row});
    }
}

BotAdvice go_to(CellXY c) {
    return {0, Direction::Up, c.x, c.y};
}

// Returned only for the cell the bot already stands on; until it gets there the advice is go_to.
BotAdvice lay_at(CellXY c) {
    return {1, Direction::Up, c.x, c.y};
}

// In these phases the bot only waits at a distance: no bait is laid and no attack is planned.
bool striking(BossPhaseTag tag) {
    return tag == BossPhaseTag::Emerge || tag == BossPhaseTag::Pulo || tag == BossPhaseTag::Onda ||
           tag == BossPhaseTag::Enche;
}

// The phases in which the bot may approach the bait cell and lay a stick on it.
bool under_water(BossPhaseTag tag) {
    return tag == BossPhaseTag::Nada || tag == BossPhaseTag::Escuta ||
           tag == BossPhaseTag::Mergulha;
}

}  // namespace

bool bagre_weak_spot_at(const BossState& boss, int32_t col, int32_t row) {
    return bagre_record_whole(boss) && boss.phase.tag == BossPhaseTag::Encalha &&
           boss_body_covers(boss, col, row);
}

std::optional<WarningCells> bagre_warning_cells(const GameState& game, const BossState& boss) {
    const BossDef* def = level_boss_def(game);
    if (!def || !bagre_record_whole(boss)) return std::nullopt;
    const BossPhase& p = boss.phase;
    const std::optional<BagreJump> jump = bagre_stage_jump(*def, bagre_stage_index(boss, *def));
    switch (p.tag) {
        case BossPhaseTag::Emerge:
            if (!jump) return std::nullopt;
            // The landing comes after the rest of this phase and the whole flight: 20 ticks left
            // and a flight of 30 give 50. The sum saturates, so a large value cannot wrap round to
            // a short warning.
            return WarningCells{boss.cells, saturating_add<uint16_t>(p.ticks, jump->voo),
                                jump->aviso};
        case BossPhaseTag::Pulo:
            if (!jump) return std::nullopt;
            // The flight is now the running phase, so its own ticks are the time left. The total
            // stays the same as while emerging, which keeps one countdown across both phases.
            return WarningCells{boss.cells, p.ticks, jump->aviso};
        case BossPhaseTag::Onda:
            // The last BAGRE_ROLL_TICKS of the phase are the roll itself, so the warning counts
            // down to its start. Five ticks before the roll it shows 5, and during the roll it
            // stays at 1 instead of reaching zero or below.
            return WarningCells{
                boss.cells, static_cast<uint16_t>(std::max<int32_t>(p.ticks - BAGRE_ROLL_TICKS, 1)),
                static_cast<uint16_t>(std::max<int32_t>(p.total - BAGRE_ROLL_TICKS, 1))};
        case BossPhaseTag::Enche:
            return WarningCells{boss.cells, p.ticks, p.total};
        default:
            return std::nullopt;
    }
}

void bagre_add_danger_cells(const GameState& game, const BossState& boss,
                            std::vector<DangerWindow>& out) {
    if (!bagre_record_whole(boss)) return;
    const BossPhase& p = boss.phase;
    if (p.tag == BossPhaseTag::Onda) {
        // The wave is dangerous from the start of the roll to the end of the phase. Five ticks
        // before the roll the window opens at 5; once rolling, it opens at 0.
        const int32_t first = std::max<int32_t>(p.ticks - BAGRE_ROLL_TICKS, 0);
        for (const CellXY c : boss.cells) out.push_back({c.x, c.y, first, p.ticks});
        return;
    }
    // The flood has warning cells but adds no danger window.
    if (p.tag != BossPhaseTag::Emerge && p.tag != BossPhaseTag::Pulo) return;
    // Taking the ticks from the warning makes the bots expect the landing at the moment the screen
    // shows. A warning of 50 gives a window from 50 to 60.
    const std::optional<WarningCells> w = bagre_warning_cells(game, boss);
    if (!w) return;
    for (const CellXY c : w->cells) {
        out.push_back({c.x, c.y, w->ticks, w->ticks + LANDING_DANGER_TICKS});
    }
}

std::optional<CellXY> bagre_bait_cell(const GameState& game, uint16_t hits, size_t stage) {
    if (game.width < 3 || game.height < 3) return std::nullopt;
    const std::vector<CellXY> water = water_cells(game);
    if (water.empty()) return std::nullopt;
    std::vector<CellXY> banks;
    each_inner_cell(game, [&](CellXY c) {
        if (!plain_bank(game, c)) return;
        // Indexing the front is sound because an empty lake has already returned.
        int32_t reach = ring_distance(c, water.front());
        for (const CellXY w : water) reach = std::min(reach, ring_distance(c, w));
        if (reach >= BAIT_MIN_REACH && reach <= BAIT_MAX_REACH) banks.push_back(c);
    });
    if (banks.empty()) return std::nullopt;
    // Hits and stage pick the bank, so the bait stays put while neither they nor the list of banks
    // changes. Two hits in stage 1 give 17, which among 12 banks wraps to index 5.
    size_t i = static_cast<size_t>(hits) * 7 + stage * 3;
    if (i >= banks.size()) i %= banks.size();
    return banks[i];
}

CellXY bagre_safe_cell(const GameState& game, const BossState& boss, CellXY near, CellXY bot) {
    std::optional<CellXY> best;
    std::tuple<int32_t, int32_t> best_key{};
    each_inner_cell(game, [&](CellXY c) {
        // A 4 by 3 landing zone that holds the near cell reaches at most 3 columns and 2 rows from
        // it, so outside this box no such zone can touch the bot.
        if (std::abs(c.x - near.x) <= 3 && std::abs(c.y - near.y) <= 2) return;
        if (!plain_bank(game, c) || boss_body_covers(boss, c.x, c.y)) return;
        // Closeness to the near cell counts before closeness to the bot, so the bot waits just
        // outside the box even if that means a longer walk.
        const std::tuple key{manhattan(c, near), manhattan(c, bot)};
        if (!best || key < best_key) {
            best = c;
            best_key = key;
        }
    });
    // With no cell to offer, the bot is told to stay where it is.
    return best.value_or(bot);
}

std::optional<AttackCell> bagre_attack_cell(const GameState& game, const BossState& boss,
                                            CellXY bot) {
    std::vector<AttackCell> kept;
    for (const CellXY b : boss_body_cells(boss)) {
        for (const Direction d : DIRECTIONS) {
            const CellXY n{b.x + dir_dx(d), b.y + dir_dy(d)};
            // The grid test has to come before the cell is read, as a body at the edge has
            // neighbours outside.
            if (boss_body_covers(boss, n.x, n.y) || !game.in_grid(n.x, n.y)) continue;
            if (game.cell_at(n.x, n.y).kind() != CELL_FLOOR) continue;
            if (blocking_dynamite_at(game, n.x, n.y)) continue;
            // A cell that touches two body cells would otherwise be listed twice.
            if (std::ranges::any_of(kept, [&](const AttackCell& k) { return k.cell == n; })) {
                continue;
            }
            kept.push_back({n, is_water_cell(game, n)});
        }
    }
    const auto key = [&](const AttackCell& a) {
        // False sorts before true, so a dry cell wins over a wet one at any distance. The last
        // term orders by row and then column while columns stay below 100: (7, 3) gives 307 and
        // (2, 4) gives 402.
        return std::tuple{a.water, manhattan(a.cell, bot), a.cell.y * 100 + a.cell.x};
    };
    const auto best = std::ranges::min_element(kept, {}, key);
    if (best == kept.end()) return std::nullopt;
    return *best;
}

CellXY bagre_retreat_cell(const GameState& game, const BossState& boss, CellXY bot,
                          const std::vector<CellXY>& sticks) {
    const std::vector<CellXY> body = boss_body_cells(boss);
    std::optional<CellXY> best;
    int32_t best_d = 0;
    each_inner_cell(game, [&](CellXY c) {
        if (!plain_bank(game, c) || boss_body_covers(boss, c.x, c.y)) return;
        if (std::ranges::any_of(
                body, [&](CellXY b) { return ring_distance(b, c) < RETREAT_BODY_CHEBYSHEV; })) {
            return;
        }
        // Walls are not considered: a cell in line with a stick is refused even if something
        // stands between them.
        const bool in_line = std::ranges::any_of(sticks, [&](CellXY e) {
            return (e.x == c.x && std::abs(c.y - e.y) < RETREAT_LINE_CELLS) ||
                   (e.y == c.y && std::abs(c.x - e.x) < RETREAT_LINE_CELLS);
        });
        if (in_line) return;
        const int32_t d = manhattan(c, bot);
        if (!best || d < best_d) {
            best = c;
            best_d = d;
        }
    });
    return best.value_or(bot);
}

BotAdvice bagre_bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                         uint8_t player) {
    if (!bagre_record_whole(boss)) return {};
    // Only the first living bot in the list is advised; the others get empty advice, so two bots
    // do not work the bait at once.
    const auto advisee = std::ranges::find_if(
        game.players, [](const PlayerState& p) { return p.alive && !p.is_human(); });
    if (advisee == game.players.end() ||
        static_cast<size_t>(advisee - game.players.begin()) != player) {
        return {};
    }
    const PlayerState& me = *advisee;
    const CellXY b{cell_of(me.x), cell_of(me.y)};
    std::vector<CellXY> mine;
    for (const Dynamite& d : game.dynamite) {
        // Only the bot's own sticks count, and entries with a nonzero barrel are left out.
        if (d.owner == player && d.barrel == 0) mine.push_back({cell_of(d.x), cell_of(d.y)});
    }
    const size_t stage = bagre_stage_index(boss, def);
    const BossPhaseTag tag = boss.phase.tag;
    if (striking(tag) || under_water(tag)) {
        const std::optional<CellXY> k = bagre_bait_cell(game, boss.hits_taken, stage);
        if (!k) return {};
        const CellXY wait = bagre_safe_cell(game, boss, *k, b);
        if (striking(tag)) return go_to(wait);
        // Once a stick is down the bot keeps clear of the stick itself. The bait cell no longer
        // serves, because a bank with a stick on it leaves the list and the pick can shift.
        if (!mine.empty()) return go_to(bagre_safe_cell(game, boss, mine.front(), b));
        if (bagre_intent(boss) != INTENT_NONE || boss.pieces[BAGRE_NOISE].c == 1)
            return go_to(wait);
        if (b != *k) {
            const int32_t travel = manhattan(*k, b) * BAGRE_CELL_TICKS;
            // The bot sets off when the walk plus the lead covers the deafness left. With a walk
            // of 100 ticks it waits at a deafness of 400 and leaves once that falls to 250.
            return travel + BAIT_LEAD_TICKS >= bagre_deaf(boss) ? go_to(*k) : go_to(wait);
        }
        // On the bait cell it stands still until the deafness drops below the limit: at 139 it
        // waits, at 138 it lays.
        return bagre_deaf(boss) < BAIT_DEAF_TICKS ? lay_at(b) : go_to(b);
    }
    if (tag != BossPhaseTag::Encalha) return {};
    // Getting away from a stick already laid comes before any new attack, so the bot lays no
    // second one while its first is there.
    if (!mine.empty()) return go_to(bagre_retreat_cell(game, boss, b, mine));
    const std::optional<AttackCell> a = bagre_attack_cell(game, boss, b);
    if (!a) return {};
    const int32_t travel =
        a->cell == b ? 0 : manhattan(a->cell, b) * BAGRE_CELL_TICKS + ATTACK_LAY_TICKS;
    const int32_t needed = travel + (a->water ? ATTACK_WATER_TICKS : ATTACK_DRY_TICKS);
    // Too little time left means no advice rather than a late stick. A bot already on a dry attack
    // cell lays at 166 ticks left but not at 165; in water the limit is 241.
    if (boss.phase.ticks < needed) return {};
    return a->cell == b ? lay_at(b) : go_to(a->cell);
}

}  // namespace dunavrel_core
