// Fallback, flight and wander targets of the bots.
#include "core/src/bots/bot_targets.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/modes/paint.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

namespace {

constexpr int32_t TEAMMATE_NEAR_CELLS = 4;
constexpr uint16_t FALLBACK_DEADLINE = 30;
constexpr int32_t LANE_TOLERANCE = 64;
// Score of every wander cell when there are no peers to keep away from, so that only paint can
// tell the cells apart.
constexpr int32_t NO_PEER_SCORE = 99;

// Leaves out arrival 0, the mover's own cell, so a search built on this test always proposes a
// move.
bool open_cell(const BotRoute& route, const ThreatMap& threats, size_t i) {
    const uint32_t a = route.arrival[i];
    return a != 0 && a != UNREACHED && threats.danger_from[i] == THREAT_NONE &&
           threats.blocked[i] == 0;
}

// Offset from the centre of the cell: negative is left or up, positive right or down. With 256
// units to a cell, 300 gives 44 - 128 = -84.
int32_t offset_in_cell(int32_t v) {
    return (v & (CELL_UNITS - 1)) - HALF_CELL;
}

}  // namespace

std::optional<CellXY> approach_cell(const BotRoute& route, const ThreatMap& threats, CellXY from,
                                    CellXY target, int32_t min_dist) {
    std::optional<size_t> best;
    int32_t best_d = 0;
    for (size_t i = 0; i < route.arrival.size(); ++i) {
        if (!open_cell(route, threats, i)) continue;
        const int32_t d = manhattan(route.cell_of_index(i), target);
        if (d < min_dist) continue;
        if (!best || d < best_d || (d == best_d && route.arrival[i] < route.arrival[*best])) {
            best = i;
            best_d = d;
        }
    }
    // Only the single best cell is compared with `from`. A bot 5 cells from the target gets
    // nothing if the best cell is also 5 away, which avoids sideways walks that gain no ground.
    if (!best || best_d >= manhattan(from, target)) return std::nullopt;
    return route.cell_of_index(*best);
}

BotGoal fallback_goal(std::span<const PlayerState> players, size_t slot, const BotRoute& route,
                      const ThreatMap& threats, const ZoneView& zone) {
    const PlayerState& me = players[slot];
    const CellXY own{cell_of(me.x), cell_of(me.y)};
    // Starts as a goal on the bot's own cell, which is the answer when a team-mate is already
    // close. The spare byte is carried through each result.
    BotGoal goal{own.x, own.y, 1, goal_byte(BotGoalKind::Regroup), me.bot_memory.goal.spare};
    const PlayerState* mate = nullptr;
    int32_t mate_d = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerState& q = players[i];
        // Only team-mates still standing are considered.
        if (i == slot || q.team != me.team || !q.standing()) continue;
        const int32_t d = manhattan(own, {cell_of(q.x), cell_of(q.y)});
        if (!mate || d < mate_d) {
            mate = &q;
            mate_d = d;
        }
    }
    if (mate) {
        // A team-mate 3 cells away is near enough to stay put; at 4 the bot looks for a closer
        // cell.
        if (mate_d < TEAMMATE_NEAR_CELLS) return goal;
        if (const auto c =
                approach_cell(route, threats, own, {cell_of(mate->x), cell_of(mate->y)}, 0)) {
            goal.col = c->x;
            goal.row = c->y;
            goal.deadline = FALLBACK_DEADLINE;
            return goal;
        }
    }
    // Reached without a team-mate, or when no open cell brings the bot closer to the nearest one.
    // From here on only the zone can supply a goal.
    goal.kind = GOAL_NONE;
    if (zone.state == ZONE_NONE) return goal;
    const int32_t o = outside_distance(own, zone.rect);
    std::optional<size_t> best;
    int32_t best_d = 0;
    for (size_t i = 0; i < route.arrival.size(); ++i) {
        if (!open_cell(route, threats, i)) continue;
        const int32_t d = outside_distance(route.cell_of_index(i), zone.rect);
        if (!best || d < best_d || (d == best_d && route.arrival[i] < route.arrival[*best])) {
            best = i;
            best_d = d;
        }
    }
    // The move must lower the distance to the zone: from 3 cells outside, a cell 2 outside is
    // taken and another one 3 outside is not.
    if (best && best_d < o) {
        const CellXY c = route.cell_of_index(*best);
        goal = {c.x, c.y, FALLBACK_DEADLINE, goal_byte(BotGoalKind::ZoneEntry), goal.spare};
    }
    return goal;
}

std::optional<CellXY> flee_cell(const BotRoute& route, const ThreatMap& threats,
                                std::span<const Peer> peers, uint32_t t) {
    std::optional<size_t> safe;
    uint64_t safe_cost = 0;
    std::optional<size_t> last;
    for (size_t i = 0; i < route.arrival.size(); ++i) {
        const uint32_t a = route.arrival[i];
        if (a == UNREACHED) continue;
        // Threatened or blocked cells compete only for the last resort, where a later start of
        // danger wins and an earlier arrival breaks ties. The bot's own cell may win here.
        if (threats.danger_from[i] != THREAT_NONE || threats.blocked[i] != 0) {
            const uint32_t from = threats.danger_from[i];
            if (!last || from > threats.danger_from[*last] ||
                (from == threats.danger_from[*last] && a < route.arrival[*last]))
                last = i;
            continue;
        }
        const CellXY c = route.cell_of_index(i);
        const bool claimed = std::ranges::any_of(
            peers, [c](const Peer& p) { return p.cell == c || (p.has_goal != 0 && p.goal == c); });
        // Example at 8 ticks per cell: a claimed cell 20 ticks away costs 20 + 24 = 44 and loses
        // to a free one at 40. This spreads fleeing bots out without forbidding a shared cell.
        const uint64_t cost = uint64_t{a} + (claimed ? 3 * uint64_t{t} : 0);
        // Cost 0 means the bot's own cell with no peer claiming it, which is no flight. If a peer
        // does claim it, the surcharge makes it an ordinary candidate.
        if (cost == 0) continue;
        if (!safe || cost < safe_cost) {
            safe = i;
            safe_cost = cost;
        }
    }
    if (safe) return route.cell_of_index(*safe);
    if (last) return route.cell_of_index(*last);
    return std::nullopt;
}

std::vector<WanderCell> wander_candidates(const GameState& game, const BotRoute& route,
                                          const ThreatMap& threats, const ZoneView& zone,
                                          std::span<const Peer> peers, uint32_t t, size_t slot) {
    std::vector<WanderCell> out;
    const auto* paint = std::get_if<PaintState>(&game.mode_state);
    // At 8 ticks per cell, cells reached in under 16 ticks are too close to be worth wandering to.
    const uint64_t min_arrival = 2 * uint64_t{t};
    for (size_t i = 0; i < route.arrival.size(); ++i) {
        const uint32_t a = route.arrival[i];
        if (a == UNREACHED || a < min_arrival || threats.danger_from[i] != THREAT_NONE ||
            threats.blocked[i] != 0 || route.via_lift[i] != 0)
            continue;
        const CellXY c = route.cell_of_index(i);
        if (zone.state != ZONE_NONE && !inside_rect(c, zone.rect)) continue;
        int32_t score = NO_PEER_SCORE;
        if (!peers.empty()) {
            score = INT32_MAX;
            for (const Peer& p : peers) {
                // The closest peer decides, and a peer's goal counts like the peer itself, so bots
                // also keep away from where others are heading.
                score = std::min(score, manhattan(c, p.cell));
                if (p.has_goal != 0) score = std::min(score, manhattan(c, p.goal));
            }
        }
        if (paint)
            score += 2 * paint_gain_3x3(game, paint->painted_cells, static_cast<uint8_t>(slot), c.x,
                                        c.y);
        out.push_back({score, c});
    }
    return out;
}

uint8_t gold_value_at(const GameState& game, int32_t col, int32_t row) {
    // Callers may pass cells beyond the edge; they are worth 0, and this test must come before
    // cell_at.
    if (!game.in_grid(col, row)) return 0;
    const Cell c = game.cell_at(col, row);
    if (c.kind() == CELL_GOLD) return c.gold_amount();
    const auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    if (c.kind() == CELL_FLOOR && gold &&
        std::ranges::find(gold->cave_in_targets, CellXY{col, row}) != gold->cave_in_targets.end())
        return 1;
    return 0;
}

size_t live_bomb_count(std::span<const Dynamite> dynamite, const PlayerState& p) {
    // Sticks with a nonzero barrel are left out and so do not use up the bot's limit in
    // can_bomb_here.
    return static_cast<size_t>(std::ranges::count_if(
        dynamite, [&p](const Dynamite& d) { return d.owner == p.slot && d.barrel == 0; }));
}

// Looks only at the offset across the wanted direction. Wanting Up with dx 70 gives Left first,
// while dx 64 is still within the lane and gives Up.
Direction lane_turn(int32_t x, int32_t y, Direction wanted) {
    const int32_t dx = offset_in_cell(x);
    const int32_t dy = offset_in_cell(y);
    const bool vertical = is_vertical(wanted);
    if (std::abs(vertical ? dx : dy) <= LANE_TOLERANCE) return wanted;
    if (vertical) return dx > 0 ? Direction::Left : Direction::Right;
    return dy > 0 ? Direction::Up : Direction::Down;
}

Direction center_turn(int32_t x, int32_t y, int32_t tolerance) {
    const int32_t dx = offset_in_cell(x);
    const int32_t dy = offset_in_cell(y);
    const int32_t k = std::max(tolerance, 1);
    // The larger offset is corrected first, and a tie goes to the horizontal one. With dx -20, dy
    // 10 and tolerance 4 the answer is Right. A tolerance below 1 counts as 1.
    if (std::abs(dx) >= std::abs(dy) && std::abs(dx) > k)
        return dx > 0 ? Direction::Left : Direction::Right;
    if (std::abs(dy) > std::abs(dx) && std::abs(dy) > k)
        return dy > 0 ? Direction::Up : Direction::Down;
    return Direction::None;
}

}  // namespace dunavrel_core
