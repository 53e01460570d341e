// Cell tests and cell lists of the bots.
#include "core/src/bots/cell_tests.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/bots/bot_targets.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/escape_gas.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// The cell itself plus WINDOW_REACH on both sides gives 12 + 1 + 12 = 25, so the two constants
// have to change together.
constexpr int32_t WINDOW_SIZE = 25;
constexpr int32_t WINDOW_REACH = 12;
constexpr uint32_t RESCUE_EXTRA_TICKS = 180;
constexpr uint32_t LIFT_READY_SLACK = 20;
constexpr uint32_t LIFT_BUSY_TICKS = 120;
constexpr uint32_t LIFT_RIDE_TICKS = 60;
constexpr uint32_t HINT_EARLY_TICKS = 48;
constexpr uint32_t HINT_LATE_TICKS = 8;
constexpr uint8_t GOLD_BAG_FULL = 10;
constexpr uint8_t MINER_TRAPPED = 0;

// Tick sums here can start from very large markers for "unreached" or "no danger". Saturating
// keeps such a sum late, where a wrapped one would look like an early tick.
uint32_t capped_sum(uint32_t a, uint32_t b) {
    return saturating_add(a, b);
}

// Bosses that move the cages themselves leave no ride to plan.
bool cell_boss_moves_cages(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    return level && level->boss &&
           (level->boss->kind == BossKind::MaoDoPoco || level->boss->kind == BossKind::MaeKovarna);
}

// The entrance and death phases do not count, so level_goal_cells adds no boss cells during them.
bool boss_active(const LevelState& level) {
    return level.boss && level.boss->phase.tag != BossPhaseTag::Entrada &&
           level.boss->phase.tag != BossPhaseTag::Morte;
}

std::optional<LiftRide> ride_in(const TrickState& state, CellXY c, uint32_t a) {
    const auto* cages = std::get_if<CagesState>(&state);
    if (!cages) return std::nullopt;
    for (const CageLift& lift : cages->lifts) {
        // Index of the end that is `c`, or -1 when this lift does not touch the cell. The ride
        // then lands at the other end, `1 - end`.
        const int end = lift.ends[0] == c ? 0 : lift.ends[1] == c ? 1 : -1;
        if (end < 0) continue;
        // An idle lift is ready after its cooldown. A busy one is estimated from both ride
        // counters plus a fixed allowance: 30 and 10 give 30 + 10 + 120 = 160.
        const uint32_t ready = lift.state == CageLoad::Idle
                                   ? lift.cooldown
                                   : uint32_t{lift.ride_a} + lift.ride_b + LIFT_BUSY_TICKS;
        // The first lift with an end on the cell decides, and later lifts are not tried. For an
        // arrival at 100, a lift ready at 120 is still taken and lands at 120 + 60 = 180, while
        // one ready at 121 is refused.
        if (lift.broken != 0 || ready > capped_sum(a, LIFT_READY_SLACK)) return std::nullopt;
        return LiftRide{lift.ends[1 - end], std::max(a, ready) + LIFT_RIDE_TICKS};
    }
    return std::nullopt;
}

}  // namespace

int32_t outside_distance(CellXY c, const ZoneRect& r) {
    // The last column inside is x + w - 1. With x = 10 and w = 5, column 14 gives 0 and column 16
    // gives 2; the 0 in the list stops inside cells from going negative.
    const int32_t ox = std::max({0, r.x - c.x, c.x - (r.x + r.w - 1)});
    const int32_t oy = std::max({0, r.y - c.y, c.y - (r.y + r.h - 1)});
    return ox + oy;
}

bool inside_rect(CellXY c, const ZoneRect& r) {
    return c.x >= r.x && c.y >= r.y && c.x < r.x + r.w && c.y < r.y + r.h;
}

ThreatWindow bot_window(const GameState& game, CellXY own) {
    const int32_t w = std::min(game.width, WINDOW_SIZE);
    const int32_t h = std::min(game.height, WINDOW_SIZE);
    // Near an edge the window slides instead of shrinking. In a grid 40 wide, column 3 starts it
    // at 0 and column 35 starts it at 15, not 23. On a grid smaller than the window the inner max
    // keeps the upper bound at 0, since std::clamp needs its bounds in order.
    return {std::clamp(own.x - WINDOW_REACH, 0, std::max(game.width - w, 0)),
            std::clamp(own.y - WINDOW_REACH, 0, std::max(game.height - h, 0)), w, h};
}

// Corrects the axis with the larger offset first, and a tie goes to the horizontal. Offsets of up
// to one tick's movement are left alone, as a step could overshoot the centre. NO_STEP therefore
// comes back exactly when centred() holds, and the two must keep the same tolerance.
uint8_t recentring_direction(const Mover& m) {
    const int32_t dx = m.x - cell_centre(cell_of(m.x));
    const int32_t dy = m.y - cell_centre(cell_of(m.y));
    const int32_t s = std::max(m.speed, 1);
    if (std::abs(dx) >= std::abs(dy) && std::abs(dx) > s)
        return static_cast<uint8_t>(dx < 0 ? Direction::Right : Direction::Left);
    if (std::abs(dy) > s) return static_cast<uint8_t>(dy <= 0 ? Direction::Down : Direction::Up);
    return NO_STEP;
}

bool centred(const Mover& m) {
    const int32_t s = std::max(m.speed, 1);
    return std::abs(m.x - cell_centre(cell_of(m.x))) <= s &&
           std::abs(m.y - cell_centre(cell_of(m.y))) <= s;
}

bool cell_passable(const GameState& game, int32_t col, int32_t row) {
    // The bounds test has to come before cell_at, which is then asked only for cells of the grid.
    if (!game.in_grid(col, row)) return false;
    const Cell c = game.cell_at(col, row);
    // Low gold can be walked over, but a pile of 9 or more counts as an obstacle here.
    const bool ground = c.kind() == CELL_FLOOR || (c.kind() == CELL_GOLD && c.gold_amount() < 9);
    return ground && !blocking_dynamite_at(game, col, row) && !living_player_at(game, col, row);
}

// Stricter than a check at arrival time: a cell with danger at any forecast tick is refused, even
// if the bot would be gone by then. The route and the threat map are indexed separately, so a cell
// missing from either one is refused too.
bool reached_and_safe(const BotRoute& route, const ThreatMap& threats, CellXY c) {
    const auto i = route.index_of(c);
    const auto ti = threats.index_of(c);
    if (!i || !ti) return false;
    return route.arrival[*i] != UNREACHED && threats.danger_from[*ti] == THREAT_NONE &&
           threats.blocked[*ti] == 0;
}

bool goal_cell_free(const BotRoute& route, const ThreatMap& threats, std::span<const Peer> peers,
                    CellXY own, CellXY c) {
    // The bot's own cell passes before the threat and peer tests, so a true result does not mean
    // that staying there is without danger.
    if (c == own) return true;
    if (!reached_and_safe(route, threats, c)) return false;
    return std::ranges::none_of(
        peers, [c](const Peer& p) { return p.cell == c || (p.has_goal != 0 && p.goal == c); });
}

bool downed_teammate_reachable(const BotRoute& route, const ThreatMap& threats,
                               const PlayerState& player) {
    return player.downed() &&
           reached_and_safe(route, threats, {cell_of(player.x), cell_of(player.y)});
}

RescueCost rescue_cost(const GameState& game, const BotRoute& route, const PlayerState& bot,
                       const PlayerState& downed, uint32_t factor) {
    const CellXY at{cell_of(downed.x), cell_of(downed.y)};
    RescueCost r{capped_sum(route.arrival_at(at), RESCUE_EXTRA_TICKS), true};
    // Gas has two sources: standing outside the battle-royale rectangle of the current tick, or a
    // column already taken by the escape front.
    bool in_gas =
        game.mode == Mode::BattleRoyale && !inside_rect(at, zone_rect_at(game, game.tick));
    if (const auto front = escape_front(game))
        in_gas = in_gas || column_in_gas(*front, at.x, game.width);
    // Breath limits the rescue only when the downed player lies in gas. An arrival at 120 costs
    // 120 + 180 = 300, which with factor 2 needs more than 600 breath; exactly 600 is not enough.
    // The product is taken in 64 bits so that a saturated cost cannot wrap into a small one.
    if (in_gas) r.usable = uint64_t{r.cost} * factor < bot.breath;
    return r;
}

bool zone_worse(CellXY a, CellXY b, const ZoneRect& r) {
    const int32_t da = outside_distance(a, r);
    // A cell inside the rectangle is never worse. Outside it an equal distance already counts as
    // worse, so `a` must be strictly nearer than `b` to pass.
    return da > 0 && da >= outside_distance(b, r);
}

uint8_t bot_bag(const GameState& game, size_t slot) {
    const auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    // Zero also stands for "no bag", so outside gold rush a Bank goal fails in goal_still_valid.
    return gold && slot < gold->bag.size() ? gold->bag[slot] : 0;
}

bool goal_still_valid(const GameState& game, size_t slot, const Mover& mover, const BotRoute& route,
                      const ThreatMap& threats, const ZoneView& zone, const BotGoal& goal) {
    const CellXY own{cell_of(mover.x), cell_of(mover.y)};
    const CellXY c{goal.col, goal.row};
    const uint8_t kind = goal.kind;
    if (goal.deadline == 0) return false;
    // Arriving ends a goal once the mover is centred. Crate-side and Assist goals are done from
    // the cell itself, so they last until their own tests below fail.
    if (c == own && !is_crate_side(kind) && kind != goal_byte(BotGoalKind::Assist) &&
        centred(mover))
        return false;
    // A Flee goal is not carried over; it has to be chosen anew each time.
    if (kind == goal_byte(BotGoalKind::Flee)) return false;
    if (zone.state != ZONE_NONE && zone_worse(c, own, zone.rect)) return false;
    const auto i = route.index_of(c);
    if (!i || route.arrival[*i] == UNREACHED) return false;
    const auto ti = threats.index_of(c);
    if (!ti) return false;
    // A threatened or blocked cell normally ends the goal. An Attack goal in a boss level may keep
    // it, provided that the threat map allows the arrival tick and the boss's threatens_cell gives
    // a positive value for that tick.
    if (threats.danger_from[*ti] != THREAT_NONE || threats.blocked[*ti] != 0) {
        const auto* level = std::get_if<LevelState>(&game.mode_state);
        const CampaignLevel* def = level && level->boss ? game_level_def(game) : nullptr;
        if (kind != goal_byte(BotGoalKind::Attack) || !def || !def->boss) return false;
        const uint32_t t = route.arrival[*i];
        if (unsafe_at_arrival(threats, *ti, t)) return false;
        const BossBehaviour* b = boss_behaviour(game, level->boss->kind);
        // The arrival is capped before the cast, because a larger unsigned value would turn
        // negative as int32_t.
        if (!b || b->threatens_cell(game, *level->boss, *def->boss, c.x, c.y,
                                    static_cast<int32_t>(std::min<uint32_t>(t, INT32_MAX))) <= 0)
            return false;
    }
    // These goals are not worth a cage ride, so they end when the current route to the cell uses a
    // lift.
    if ((kind == goal_byte(BotGoalKind::Wander) || kind == goal_byte(BotGoalKind::Hunt)) &&
        route.via_lift[*i] != 0)
        return false;
    const PlayerState& p = game.players[slot];
    switch (static_cast<BotGoalKind>(kind)) {
        case BotGoalKind::Item: {
            const Cell cell = game.cell_at(c.x, c.y);
            return cell.kind() == CELL_ITEM && cell.item_kind() != ItemKind::Curse;
        }
        case BotGoalKind::GoldPile:
            return bot_bag(game, slot) < GOLD_BAG_FULL && gold_value_at(game, c.x, c.y) != 0;
        case BotGoalKind::Bank:
            return bot_bag(game, slot) != 0;
        case BotGoalKind::Assist:
            return downed_teammate_on_cell(game.players, slot, c) ||
                   has_cell(revive_marker_cells(game), c);
        default:
            break;
    }
    // The kind byte is also the Direction of the crate. Kind 2 at cell (10, 4) needs a crate at
    // (9, 4), and the goal ends when that crate or the pickaxe is gone.
    if (is_crate_side(kind)) {
        const auto d = static_cast<Direction>(kind);
        return p.pickaxe != 0 &&
               game.cell_at(c.x + dir_dx(d), c.y + dir_dy(d)).kind() == CELL_CRATE;
    }
    return true;
}

bool downed_teammate_on_cell(std::span<const PlayerState> players, size_t slot, CellXY c) {
    // `slot` must be a valid index, as it is read before the loop.
    const uint8_t team = players[slot].team;
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerState& q = players[i];
        if (i != slot && q.team == team && q.downed() && cell_of(q.x) == c.x && cell_of(q.y) == c.y)
            return true;
    }
    return false;
}

bool any_goal_cell_reached(std::span<const CellXY> cells, CellXY own, const BotRoute& route) {
    // The own cell counts even if the route does not mark it as reached. An empty list gives
    // false.
    return std::ranges::any_of(cells, [&](CellXY c) { return c == own || route.reaches(c); });
}

std::vector<CellXY> level_goal_cells(const GameState& game, size_t slot) {
    std::vector<CellXY> out;
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return out;
    const CampaignLevel* def = game_level_def(game);
    // An open exit takes precedence over the objective. Boss cells are appended afterwards to
    // whichever list was built, so the result can mix both kinds.
    if (level->exit_open != 0) {
        const Layout& layout = game_map_def(game);
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            const LayoutKind k = layout.cells[i].kind;
            if (k != LayoutKind::Exit && k != LayoutKind::AltExit) continue;
            // Outside battle royale an exit cell also needs its Exit feature, and one with a
            // nonzero `a` stays hidden until the alternative exit is revealed.
            if (game.mode != Mode::BattleRoyale) {
                const LayoutFeature f = layout.features[i];
                if (f.tag != FeatureTag::Exit || (f.a != 0 && level->alt_exit_revealed == 0))
                    continue;
            }
            out.push_back(cell_at_index(i, layout.width));
        }
    } else if (!def) {
        return out;
    } else if (std::holds_alternative<ObjResgate>(def->objective)) {
        for (const Miner& m : level->miners) {
            if (m.state == MINER_TRAPPED) out.push_back({cell_of(m.x), cell_of(m.y)});
        }
        // With no trapped miner left, the exit becomes the goal although it is not open yet.
        if (out.empty()) {
            if (const auto exit = exit_cells(game)) out.push_back(*exit);
        }
    } else if (const auto* ouro = std::get_if<ObjOuro>(&def->objective)) {
        const uint32_t carried =
            slot < level->nuggets_carried.size() ? level->nuggets_carried[slot] : 0;
        uint32_t total = level->nuggets_banked;
        for (const uint8_t n : level->nuggets_carried) total += n;
        std::vector<CellXY> gold = gold_cells(game);
        // Empty hands go for gold, and more than 9 nuggets go to the cart. In between, gold is
        // sought while the banked and carried nuggets of all players fall short of the target. For
        // a target of 20, 12 banked with 3 and 4 carried makes 19 and sends the bot to gold; one
        // more nugget sends it to the cart.
        if (carried == 0 || (carried <= 9 && total < ouro->meta && !gold.empty()))
            out = std::move(gold);
        else
            out = cart_cells(game);
    }
    if (def && def->boss && boss_active(*level)) {
        if (const BossBehaviour* b = boss_behaviour(game, level->boss->kind))
            b->add_goal_cells(game, *level->boss, out);
    }
    return out;
}

std::vector<CellXY> revive_marker_cells(const GameState& game) {
    std::vector<CellXY> out;
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return out;
    for (const ReviveMarker& m : level->revive_markers) {
        if (m.cell) out.push_back(*m.cell);
    }
    return out;
}

std::vector<Peer> peer_list(std::span<const PlayerState> players, size_t slot) {
    std::vector<Peer> out;
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerState& q = players[i];
        if (i == slot || !q.alive) continue;
        const uint8_t k = q.control();
        // The goal cell below is copied whether or not this holds, so readers have to test
        // has_goal before using it.
        const bool goal = k != CONTROL_HUMAN && k != GOAL_NONE;
        out.push_back({{cell_of(q.x), cell_of(q.y)},
                       static_cast<uint8_t>(i),
                       static_cast<uint8_t>(goal ? 1 : 0),
                       {q.bot_memory.goal.col, q.bot_memory.goal.row}});
    }
    return out;
}

std::vector<CellXY> gold_cells(const GameState& game) {
    std::vector<CellXY> out;
    for (size_t i = 0; i < game.cells.size(); ++i) {
        // Piles of any amount are listed, including those that cell_passable refuses.
        if (game.cells[i].kind() == CELL_GOLD) out.push_back(cell_at_index(i, game.width));
    }
    return out;
}

std::optional<LiftRide> cage_lift_ride(const GameState& game, int32_t col, int32_t row,
                                       uint32_t a) {
    if (game.mode == Mode::BattleRoyale || !game.in_grid(col, row) || cell_boss_moves_cages(game))
        return std::nullopt;
    if (map_feature_at(game, col, row).tag != FeatureTag::Cage) return std::nullopt;
    // The map's own cages are asked first. A broken or busy lift there gives no ride, and the
    // module's cages are then tried for the same cell.
    if (const auto r = ride_in(game.map, {col, row}, a)) return r;
    if (game.module_map) return ride_in(*game.module_map, {col, row}, a);
    return std::nullopt;
}

// On the target cell this still steers to the centre, whereas route_direction_to returns NO_STEP
// there.
uint8_t route_direction(const BotRoute& route, const Mover& mover, CellXY c) {
    if (c == CellXY{cell_of(mover.x), cell_of(mover.y)}) return recentring_direction(mover);
    const auto i = route.index_of(c);
    return i ? route.first_step[*i] : NO_STEP;
}

uint8_t route_direction_to(CellXY own, const BotRoute& route, CellXY c) {
    if (c == own) return NO_STEP;
    const auto i = route.index_of(c);
    return i ? route.first_step[*i] : NO_STEP;
}

uint8_t goal_direction(CellXY own, const Mover& mover, const BotRoute& route, const BotGoal& goal) {
    const CellXY c{goal.col, goal.row};
    if (c != own) return route_direction_to(own, route, c);
    if (!is_crate_side(goal.kind)) return recentring_direction(mover);
    const auto d = static_cast<Direction>(goal.kind);
    // A crate is approached along its direction, so the offset that matters is the one across it:
    // x for a crate above or below, y for one beside.
    const int32_t p = is_vertical(d) ? mover.x - cell_centre(own.x) : mover.y - cell_centre(own.y);
    // Within 64 units of the line the mover heads for the crate, the kind being its direction.
    // Otherwise it lines up first: with the crate above and an offset of -100 it goes Right.
    if (std::abs(p) <= 64) return goal.kind;
    if (is_vertical(d)) return static_cast<uint8_t>(p < 0 ? Direction::Right : Direction::Left);
    return static_cast<uint8_t>(p <= 0 ? Direction::Down : Direction::Up);
}

uint8_t follow_boss_hint(const HintContext& ctx, const BotAdvice& hint) {
    switch (hint.kind) {
        case 0: {
            const CellXY c{hint.col, hint.row};
            const auto i = ctx.route.index_of(c);
            const auto ti = ctx.threats.index_of(c);
            if (!i || !ti || ctx.route.arrival[*i] == UNREACHED) return HINT_NOT_FOLLOWED;
            const uint32_t a = ctx.route.arrival[*i];
            const uint32_t from = ctx.threats.danger_from[*ti];
            // The danger span is widened by 48 ticks before and 8 after. For danger from 100 to
            // 130, arrivals from 52 to 138 are refused, while 51 and 139 pass.
            if (from != THREAT_NONE && capped_sum(a, HINT_EARLY_TICKS) >= from &&
                capped_sum(ctx.threats.danger_until[*ti], HINT_LATE_TICKS) >= a)
                return HINT_NOT_FOLLOWED;
            return route_direction(ctx.route, ctx.mover, c);
        }
        case 1:
            // The context is const, but these two members are references, so the caller's input
            // and cooldown change. The action bit is added to input already pending. Without a
            // bomb ready the hint still counts as followed, by standing still.
            if (ctx.can_bomb) {
                ctx.pending_input |= INPUT_ACTION;
                ctx.cooldown = ctx.bomb_cooldown;
            }
            return NO_STEP;
        default:
            return static_cast<uint8_t>(hint.dir);
    }
}

}  // namespace dunavrel_core
