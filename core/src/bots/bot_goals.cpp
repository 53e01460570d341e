// update_bots: the ordered intentions of a bot, first one that sets a goal wins.
#include "core/src/bots/bot_goals.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/bots/bot_bombs.hpp"
#include "core/src/bots/bot_targets.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/paint.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

// By ItemKind; the curse is never a goal.
constexpr std::array<ItemWorth, ITEM_KIND_COUNT> ITEM_WORTH = {{
    {240, 360},  // bomba
    {240, 360},  // fogo
    {200, 300},  // fogo_total
    {200, 300},  // velocidade
    {200, 300},  // chute
    {120, 180},  // luva
    {120, 180},  // detonador
    {200, 300},  // broca
    {0, 0},      // maldicao
    {320, 480},  // paint roller
    {160, 240},  // picareta
    {280, 420},  // capacete
    {60, 88},    // canario
    {140, 208},  // botas
    {160, 240},  // polvora
    {480, 720},  // vida
    {240, 360},  // relogio
    {480, 720},  // sample
    {480, 720},  // key
}};

// Longest travel time that counts towards a deadline. With the slacks below it keeps a deadline
// small: 300 + 600 = 900 at most for a revive marker.
constexpr uint32_t ARRIVAL_CAP = 600;
// The slacks are ticks granted on top of the capped arrival. A deadline is a span from now, not a
// tick number: a goal 100 ticks away gets 60 + 100 = 160.
constexpr uint16_t GOAL_SLACK = 60;
constexpr uint16_t CRATE_SIDE_SLACK = 105;
constexpr uint16_t REVIVE_SLACK = 300;
constexpr uint16_t ON_LEVEL_GOAL = 30;
// Hunting and wandering get a flat deadline that ignores the arrival, so even a distant cell is
// held for no longer than this.
constexpr uint16_t HUNT_DEADLINE = 90;
constexpr uint16_t WANDER_DEADLINE = 120;
constexpr uint8_t BAG_FULL = 10;
constexpr uint8_t BANK_BAG = 5;
constexpr uint8_t BANK_BAG_THREATENED = 3;
constexpr int32_t BANK_HOSTILE_CELLS = 5;
constexpr uint32_t BANK_SECONDS_LEFT = 20;
constexpr int32_t REGROUP_FAR_CELLS = 10;
constexpr int32_t REGROUP_MIN_CELLS = 3;
// Score lost per cell that a spot lies outside the zone.
constexpr int32_t CALM_ZONE_PENALTY = 30;
constexpr int32_t HURRY_ZONE_PENALTY = 90;
constexpr int32_t GOLD_WORTH = 180;
constexpr int32_t ZONE_ENTRY_WORTH = 120;
constexpr int32_t PAINT_CELL_WORTH = 40;
constexpr int32_t CRATE_SIDE_WORTH = 32;
constexpr int32_t LIFT_COST = 60;
constexpr uint32_t PAINT_NEAR_CELLS = 8;
// Least bomb_value for an attack spot in the paint mode when the stick would break no crate. The
// late value takes over once fewer than PAINT_LATE_SECONDS remain.
constexpr int32_t PAINT_THRESHOLD = 20;
constexpr int32_t PAINT_THRESHOLD_LATE = 12;
constexpr uint32_t PAINT_LATE_SECONDS = 16;
constexpr size_t ATTACK_TRIES = 8;
constexpr size_t ATTACK_TRIES_CAMPAIGN = 32;
constexpr uint64_t SCAN_JITTER_MIX = 2654435769ull;
constexpr uint64_t WANDER_MIX = 262789141131ull;
constexpr size_t WANDER_PICKS = 4;

// One scored spot. `kind` holds a BotGoalKind byte, except for a crate to pick at, where it holds
// the raw Direction of the crate; is_crate_side tells the two apart.
struct Candidate {
    CellXY cell;
    int32_t score = 0;
    uint8_t kind = 0;
};

uint16_t capped(uint32_t arrival) {
    return static_cast<uint16_t>(std::min(arrival, ARRIVAL_CAP));
}

// Writes the four fields together so that a goal never mixes old and new values. The clamp matters
// where a deadline is built from ticks_per_cell, which is not capped.
void set(BotGoal& goal, CellXY c, uint32_t deadline, BotGoalKind kind) {
    goal.col = c.x;
    goal.row = c.y;
    goal.deadline = static_cast<uint16_t>(std::min<uint32_t>(deadline, UINT16_MAX));
    goal.kind = goal_byte(kind);
}

// Rounds down, and `per_cell` must not be zero; the scan passes at least 1.
int32_t steps_of(uint32_t t, uint32_t per_cell) {
    return static_cast<int32_t>(t / per_cell);
}

// What every intention reads for one bot during one call. It holds references to the state and the
// inputs, so it must not outlive them.
struct Scan {
    const GameState& game;
    size_t slot;
    const GoalInputs& in;
    CellXY own;
    std::vector<Peer> peers;

    // A peer without a goal claims nothing, whatever its goal cell holds.
    bool claimed(CellXY c) const {
        return std::ranges::any_of(peers,
                                   [c](const Peer& p) { return p.has_goal != 0 && p.goal == c; });
    }
    bool occupied(CellXY c) const {
        return std::ranges::any_of(peers, [c](const Peer& p) { return p.cell == c; });
    }
    // Compares manhattan distances, not route arrivals, so a peer that cannot get to the cell
    // still counts as nearer. On equal distance the lower slot wins: with slots 1 and 3 both 4
    // cells away, slot 3 gives way and slot 1 does not, so a tie never makes both step back.
    bool nearer_peer(CellXY c) const {
        const int32_t mine = manhattan(own, c);
        return std::ranges::any_of(peers, [&](const Peer& p) {
            const int32_t d = manhattan(p.cell, c);
            return d < mine || (d == mine && p.slot < slot);
        });
    }
    // Gives 0 when there is no zone, so the scan needs no separate case for it.
    int32_t outside(CellXY c) const {
        return in.zone.state == ZONE_NONE ? 0 : outside_distance(c, in.zone.rect);
    }
};

// Rounds up, so a single tick left still counts as one second. The comparison comes first because
// the subtraction is unsigned and would wrap once the limit has passed.
uint32_t seconds_left(const GameState& game) {
    const uint32_t limit = game.time_limit_ticks();
    const uint32_t left = limit > game.tick ? limit - game.tick : 0;
    return (left + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
}

// Takes the bank cell with the earliest arrival once there is a reason to bank. Returning false
// leaves `goal` untouched, so the next intention can run.
bool banking(const Scan& s, BotGoal& goal) {
    const GameState& game = s.game;
    const uint8_t bag = bot_bag(game, s.slot);
    if (game.mode != Mode::GoldRush || s.slot >= 4 || bag == 0) return false;
    // With 3 or 4 in the bag, a hostile 4 cells away or nearer is reason enough; from 5 on the bag
    // alone decides.
    const bool threatened =
        bag >= BANK_BAG_THREATENED && std::ranges::any_of(s.in.hostiles, [&](CellXY h) {
            return manhattan(h, s.own) < BANK_HOSTILE_CELLS;
        });
    // A bot already on a bank cell stays with this goal however little it carries.
    const bool go = bag >= BANK_BAG || is_bank_cell(s.own.x, s.own.y) ||
                    game.phase.tag == MatchPhaseTag::Overtime ||
                    seconds_left(game) < BANK_SECONDS_LEFT || threatened;
    if (!go) return false;
    std::optional<CellXY> best;
    uint32_t best_a = 0;
    for (const CellXY b : BANK_CELLS) {
        if (!goal_cell_free(s.in.route, s.in.threats, s.peers, s.own, b)) continue;
        // The bot's own cell costs nothing, whatever the route says of it. On a tie the earlier
        // entry of BANK_CELLS is kept.
        const uint32_t a = b == s.own ? 0 : s.in.route.arrival_at(b);
        if (!best || a < best_a) {
            best = b;
            best_a = a;
        }
    }
    if (!best) return false;
    set(goal, *best, GOAL_SLACK + capped(best_a), BotGoalKind::Bank);
    return true;
}

// Three passes in falling urgency: revive markers, then team-mates to rescue, then closing up with
// a distant team. A pass that finds a cell returns at once, so a marker far away still beats a
// rescue nearby.
bool team_help(const Scan& s, BotGoal& goal) {
    const GameState& game = s.game;
    if ((game.mode != Mode::BattleRoyale && !on_campaign_level(game)) || game.rules.team_size < 2)
        return false;
    const BotRoute& route = s.in.route;
    const ThreatMap& threats = s.in.threats;
    std::optional<CellXY> best;
    uint32_t best_a = 0;
    for (const CellXY c : revive_marker_cells(game)) {
        if (!reached_and_safe(route, threats, c)) continue;
        const uint32_t a = route.arrival_at(c);
        if (!best || a < best_a) {
            best = c;
            best_a = a;
        }
    }
    if (best) {
        set(goal, *best, REVIVE_SLACK + capped(best_a), BotGoalKind::Assist);
        return true;
    }
    const PlayerState& me = game.players[s.slot];
    // Outside Battle Royale there is no gas to reckon with, so rescue_cost gets a factor of 0.
    const uint32_t factor = game.mode == Mode::BattleRoyale ? gas_drain_at(game, game.tick) : 0;
    // `best` is necessarily empty here, since the marker pass would have returned otherwise; that
    // is why this loop can reuse it and `best_a` without a reset.
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& q = game.players[i];
        if (!q.alive || i == s.slot || q.team != me.team) continue;
        if (!downed_teammate_reachable(route, threats, q)) continue;
        if (!rescue_cost(game, route, me, q, factor).usable) continue;
        const CellXY c{cell_of(q.x), cell_of(q.y)};
        // A team-mate outside the zone is given up only while the zone is in its hurry state; in
        // the calm state the rescue still goes ahead.
        if (s.in.zone.state == ZONE_HURRY && outside_distance(c, s.in.zone.rect) != 0) continue;
        const uint32_t a = route.arrival_at(c);
        if (!best || a < best_a) {
            best = c;
            best_a = a;
        }
    }
    if (best) {
        set(goal, *best, GOAL_SLACK + capped(best_a), BotGoalKind::Assist);
        return true;
    }
    // The nearest standing team-mate decides: if one is within 9 cells the bot does not regroup,
    // however far away the others are.
    const PlayerState* mate = nullptr;
    int32_t mate_d = 0;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& q = game.players[i];
        if (i == s.slot || q.team != me.team || !q.standing()) continue;
        const int32_t d = manhattan(s.own, {cell_of(q.x), cell_of(q.y)});
        if (!mate || d < mate_d) {
            mate = &q;
            mate_d = d;
        }
    }
    if (!mate || mate_d < REGROUP_FAR_CELLS) return false;
    // The deadline below counts at least one cell of travel, so an arrival of 0 still gets more
    // than the bare slack.
    const auto c = approach_cell(route, threats, s.own, {cell_of(mate->x), cell_of(mate->y)},
                                 REGROUP_MIN_CELLS);
    if (!c || (s.in.zone.state != ZONE_NONE && zone_worse(*c, s.own, s.in.zone.rect))) return false;
    set(goal, *c,
        GOAL_SLACK + std::max<uint32_t>(capped(route.arrival_at(*c)), s.in.ticks_per_cell),
        BotGoalKind::Regroup);
    return true;
}

// Standing on a goal cell yields a short 30-tick goal on that same cell, which holds the bot there
// until it chooses again. Otherwise the goal cell with the earliest arrival wins; this looks at
// the arrival alone and does not consult the threat map.
bool level_goal(const Scan& s, BotGoal& goal) {
    if (!on_campaign_level(s.game)) return false;
    const std::vector<CellXY> cells = level_goal_cells(s.game, s.slot);
    if (std::ranges::find(cells, s.own) != cells.end()) {
        set(goal, s.own, ON_LEVEL_GOAL, BotGoalKind::LevelGoal);
        return true;
    }
    std::optional<CellXY> best;
    uint32_t best_a = UNREACHED;
    for (const CellXY c : cells) {
        const uint32_t a = s.in.route.arrival_at(c);
        if (a != UNREACHED && (!best || a < best_a)) {
            best = c;
            best_a = a;
        }
    }
    if (!best) return false;
    set(goal, *best, GOAL_SLACK + capped(best_a), BotGoalKind::LevelGoal);
    return true;
}

// Walks the reached cells and pushes a candidate for each use a cell has, so one cell may appear
// several times. A score is the worth less the cost of getting there. Scores below zero are kept,
// and choose may still take one when nothing better passes. The route and the threat map must
// share one window, because the same index `i` reads both.
std::vector<Candidate> scan_candidates(const Scan& s) {
    std::vector<Candidate> out;
    const GameState& game = s.game;
    const GoalInputs& in = s.in;
    const BotRoute& route = in.route;
    const PlayerState& me = game.players[s.slot];
    // At least 1, because it divides both the arrival and the 45 ticks of the crate side.
    const uint32_t t_cell = std::max<uint32_t>(in.ticks_per_cell, 1);
    const int32_t o = s.outside(s.own);
    // A cell must lie less than `limit` outside the zone. From inside (o = 0) that leaves cells
    // with d = 0; from 3 cells outside it leaves d = 0 to 2, so any goal found here brings the bot
    // nearer to the zone.
    const int32_t limit = std::max(o, 1);
    const uint8_t bag = bot_bag(game, s.slot);
    const int32_t room = BAG_FULL - bag;
    const bool gold = game.mode == Mode::GoldRush && bag < BAG_FULL;
    const auto* paint = std::get_if<PaintState>(&game.mode_state);
    const int32_t paint_threshold =
        seconds_left(game) >= PAINT_LATE_SECONDS ? PAINT_THRESHOLD : PAINT_THRESHOLD_LATE;
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    const bool boss_mode = level && level->boss && in.can_bomb;
    const int32_t penalty = in.zone.state == ZONE_NONE   ? 0
                            : in.zone.state == ZONE_CALM ? CALM_ZONE_PENALTY
                                                         : HURRY_ZONE_PENALTY;
    const bool pierce = me.pierce != 0;
    for (size_t i = 0; i < route.arrival.size(); ++i) {
        const uint32_t t = route.arrival[i];
        if (t == UNREACHED) continue;
        const CellXY c = route.cell_of_index(i);
        const int32_t steps = steps_of(t, t_cell);
        // Threatened or blocked cells are dropped, except as attack spots on track cells of a boss
        // level, and then only if the danger does not meet the bot on arrival. Their score has no
        // zone, lift or jitter term, and the `continue` keeps them from becoming item, gold or
        // other goals.
        if (in.threats.danger_from[i] != THREAT_NONE || in.threats.blocked[i] != 0) {
            if (!boss_mode || s.claimed(c) || s.occupied(c) || game.mode == Mode::BattleRoyale ||
                unsafe_at_arrival(in.threats, i, t))
                continue;
            const auto f = map_cell_at(game, c.x, c.y);
            if (!f || f->tag != FeatureTag::Track) continue;
            const BombValue v = bomb_value(game, s.slot, c.x, c.y, in.power, pierce, in.hostiles,
                                           static_cast<int32_t>(t));
            if (v.value > 0)
                out.push_back({c, 4 * static_cast<int32_t>(v.value) - 6 * steps,
                               goal_byte(BotGoalKind::Attack)});
            continue;
        }
        const int32_t d = s.outside(c);
        if (d >= limit) continue;
        // The cost shared by the goals below. Five steps without a lift inside the zone cost 30;
        // with a jitter of 4 that becomes 26, and an item worth 240 scores 214.
        int32_t base = d * penalty + 6 * steps + (route.via_lift[i] != 0 ? LIFT_COST : 0);
        if (o > 0 && d < o)
            out.push_back(
                {c, ZONE_ENTRY_WORTH - d * penalty - 3 * steps, goal_byte(BotGoalKind::ZoneEntry)});
        // A jitter of 0 to 6 per cell, slot and tick, at most the cost of one step, so it varies
        // near-equal choices without sending the bot far out of its way. It comes from the state
        // alone, not from a random generator that would have to advance, so the same state gives
        // the same choice.
        const uint64_t h = splitmix_mix((((uint64_t{s.slot} << 40) + game.tick)) ^
                                        (uint64_t{i} * SCAN_JITTER_MIX));
        base -= static_cast<int32_t>(h % 7);
        const Cell cell = game.cell_at(c.x, c.y);
        const bool own = c == s.own;
        if (cell.kind() == CELL_ITEM && cell.item_kind() != ItemKind::Curse && !own &&
            !s.claimed(c) && !s.nearer_peer(c)) {
            const auto k = static_cast<size_t>(cell.item_kind());
            const bool held = std::ranges::any_of(
                game.cell_holds, [c](const CellHold& hd) { return hd.x == c.x && hd.y == c.y; });
            if (k < ITEM_WORTH.size())
                out.push_back({c, (held ? ITEM_WORTH[k].held : ITEM_WORTH[k].plain) - base,
                               goal_byte(BotGoalKind::Item)});
        }
        // Gold beyond the room in the bag is worth nothing: with 8 carried, a pile of 5 counts as
        // 2 and is worth 360 before costs.
        if (gold && !own && !s.claimed(c) && !s.nearer_peer(c)) {
            const int32_t g = gold_value_at(game, c.x, c.y);
            if (g > 0)
                out.push_back(
                    {c, std::min(g, room) * GOLD_WORTH - base, goal_byte(BotGoalKind::GoldPile)});
        }
        // Unlike items and gold, the bot's own cell qualifies here, since it can lay a stick where
        // it stands.
        if (in.can_bomb && !s.claimed(c) && !s.occupied(c)) {
            const BombValue v = bomb_value(game, s.slot, c.x, c.y, in.power, pierce, in.hostiles,
                                           static_cast<int32_t>(t));
            if (v.value > 0 &&
                (!paint || v.crates > 0 || static_cast<int32_t>(v.value) >= paint_threshold))
                out.push_back(
                    {c, 4 * static_cast<int32_t>(v.value) - base, goal_byte(BotGoalKind::Attack)});
        }
        if (paint && me.roller_ticks > 0 && !own &&
            steps <= static_cast<int32_t>(PAINT_NEAR_CELLS) && !s.claimed(c)) {
            const int n =
                paint_gain_3x3(game, paint->painted_cells, static_cast<uint8_t>(s.slot), c.x, c.y);
            if (n > 0)
                out.push_back({c, PAINT_CELL_WORTH * n - base, goal_byte(BotGoalKind::PaintSpot)});
        }
        if (me.pickaxe != 0 && !s.claimed(c) && !s.occupied(c)) {
            for (const Direction dir : DIRECTIONS) {
                // The first crate in DIRECTIONS order is enough, hence the `break`: a cell gives
                // at most one such candidate. At 20 ticks per cell the picking costs 6 * (45 / 20)
                // = 12, leaving 32 - 12 = 20 before `base`.
                if (game.cell_at(c.x + dir_dx(dir), c.y + dir_dy(dir)).kind() != CELL_CRATE)
                    continue;
                out.push_back({c, CRATE_SIDE_WORTH - 6 * static_cast<int32_t>(45 / t_cell) - base,
                               static_cast<uint8_t>(dir)});
                break;
            }
        }
    }
    return out;
}

// Takes the best-scored candidate that passes. The list is passed by value because it is sorted
// here, and the stable sort keeps the scan's order among equal scores, so the result is
// repeatable.
bool choose(const Scan& s, std::vector<Candidate> cands, BotGoal& goal) {
    std::ranges::stable_sort(
        cands, [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    const size_t tries = on_campaign_level(s.game) ? ATTACK_TRIES_CAMPAIGN : ATTACK_TRIES;
    size_t tried = 0;
    const PlayerState& me = s.game.players[s.slot];
    for (const Candidate& c : cands) {
        if (c.kind == goal_byte(BotGoalKind::Attack)) {
            // Caps the number of escape tests. Further attack spots are skipped rather than ending
            // the loop, so an item or another goal lower in the list can still win.
            if (tried >= tries) continue;
            ++tried;
            // The escape test needs the bot as if it already stood on the spot, so a copy is moved
            // to the cell's centre and its speed is read there.
            PlayerState at = me;
            at.x = cell_centre(c.cell.x);
            at.y = cell_centre(c.cell.y);
            const Mover m{at.x, at.y, player_speed_at(s.game, at)};
            if (!can_escape_after_bomb(s.game, s.slot, m, s.in.power, me.pierce != 0,
                                       s.in.threats.window, s.in.shared, s.in.forecast))
                continue;
        }
        const uint32_t slack = is_crate_side(c.kind) ? CRATE_SIDE_SLACK : GOAL_SLACK;
        // Written field by field instead of through set, because `kind` may be a Direction byte.
        // No clamp is needed: the largest deadline is 105 + 600 = 705.
        goal.col = c.cell.x;
        goal.row = c.cell.y;
        goal.deadline = static_cast<uint16_t>(slack + capped(s.in.route.arrival_at(c.cell)));
        goal.kind = c.kind;
        return true;
    }
    return false;
}

// Heads for a cell next to a hostile, not for the hostile's own cell. A bot with 5 or more in its
// bag does not hunt, and Rookie and Easy bots do so only on campaign levels.
bool hunt(const Scan& s, BotGoal& goal) {
    const GameState& game = s.game;
    const GoalInputs& in = s.in;
    const PlayerState& me = game.players[s.slot];
    const bool timid = me.bot_level == BotLevel::Rookie || me.bot_level == BotLevel::Easy;
    if (in.hostiles.empty() || !in.can_bomb || bot_bag(game, s.slot) >= BANK_BAG ||
        (timid && !on_campaign_level(game)))
        return false;
    std::optional<CellXY> best;
    uint64_t best_cost = 0;
    for (const CellXY h : in.hostiles) {
        for (const Direction d : DIRECTIONS) {
            const CellXY c{h.x + dir_dx(d), h.y + dir_dy(d)};
            if (c == s.own || !reached_and_safe(in.route, in.threats, c) || s.claimed(c)) continue;
            if (in.zone.state != ZONE_NONE && !inside_rect(c, in.zone.rect)) continue;
            // The reached_and_safe test must stay ahead of this line: the index is dereferenced
            // unchecked, so cells outside the route window have to be turned away first.
            const size_t i = *in.route.index_of(c);
            // A way by lift counts as ten cells longer. At 20 ticks per cell, 100 ticks by lift
            // cost 300 and lose to a walk of 250. The sum is 64-bit so that the surcharge cannot
            // wrap.
            const uint64_t cost =
                uint64_t{in.route.arrival[i]} +
                (in.route.via_lift[i] != 0 ? 10 * uint64_t{in.ticks_per_cell} : 0);
            if (!best || cost < best_cost) {
                best = c;
                best_cost = cost;
            }
        }
    }
    if (!best) return false;
    set(goal, *best, HUNT_DEADLINE, BotGoalKind::Hunt);
    return true;
}

bool wander(const Scan& s, BotGoal& goal) {
    std::vector<WanderCell> cells = wander_candidates(s.game, s.in.route, s.in.threats, s.in.zone,
                                                      s.peers, s.in.ticks_per_cell, s.slot);
    if (cells.empty()) return false;
    std::ranges::stable_sort(
        cells, [](const WanderCell& a, const WanderCell& b) { return a.score > b.score; });
    // At least 1, since an empty list has returned already; the modulo below depends on that.
    const size_t k = std::min(cells.size(), WANDER_PICKS);
    // Picks among the four best cells by tick and slot, so bots do not simply all take the top
    // one. With four cells, (h % 7) % 4 gives the first three two chances in seven each and the
    // fourth one.
    const uint64_t h =
        splitmix_mix((uint64_t{s.game.tick} | (uint64_t{s.slot} << 40)) ^ WANDER_MIX);
    set(goal, cells[(h % 7) % k].cell, WANDER_DEADLINE, BotGoalKind::Wander);
    return true;
}

}  // namespace

void update_bots(const GameState& game, size_t slot, const GoalInputs& in, BotGoal& goal) {
    const PlayerState& me = game.players[slot];
    const Scan s{game, slot, in, {cell_of(me.x), cell_of(me.y)}, peer_list(game.players, slot)};
    // The order is the priority, and scores do not cross it: a bot that wants to bank ignores even
    // the best item. It relies on each function writing `goal` only when it returns true.
    if (banking(s, goal) || team_help(s, goal) || level_goal(s, goal)) return;
    if (!in.route.arrival.empty() && choose(s, scan_candidates(s), goal)) return;
    if (hunt(s, goal) || wander(s, goal)) return;
    // The cell and deadline of the previous goal stay in place, so `kind` must be checked before
    // they are read.
    goal.kind = GOAL_NONE;
}

}  // namespace dunavrel_core
