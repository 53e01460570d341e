// The bot stage: upkeep, light turns, then stay clear of danger, lay dynamite, follow a goal.
#include "core/src/bots/bot_stage.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/bots/bot_bombs.hpp"
#include "core/src/bots/bot_goals.hpp"
#include "core/src/bots/bot_profile.hpp"
#include "core/src/bots/bot_targets.hpp"
#include "core/src/bots/cell_tests.hpp"
#include "core/src/bots/dynamite_forecast.hpp"
#include "core/src/bots/hostiles.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/campaign/enemies/enemy_rules.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/rules/results.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// The slot is added to the tick, so full turns are spread out: at tick 100 slots 0, 4 and 8 think,
// and at tick 101 slots 3, 7 and 11 do.
constexpr int LIGHT_TURN_EVERY = 4;
constexpr int LIGHT_TURN_MIN_ALIVE = 9;
constexpr int32_t HUMAN_SIGHT_CELLS = 18;
constexpr uint16_t FLEE_DEADLINE = 240;
// Slack added to twice the walking time when deciding whether to head for the next zone before it
// starts to shrink.
constexpr uint32_t ZONE_LEAD_TICKS = 1800;
constexpr uint8_t BUTTONS = INPUT_ACTION | INPUT_DETONATOR;

// Values of 4 and above, NO_STEP among them, give no bit, so callers may pass a missing direction
// without testing for it first.
uint8_t direction_bit(uint8_t dir) {
    return dir < 4 ? static_cast<uint8_t>(1u << dir) : 0;
}

// Clamps instead of wrapping, because a wrapped sum would turn a far-off tick into an early one
// and upset the urgency test in think().
uint32_t stage_plus(uint32_t a, uint32_t b) {
    return saturating_add(a, b);
}

// The input written for the player stage: under Reverse the stage swaps it back.
void store(PlayerState& p, BotMemory& mem, uint8_t input) {
    // Memory keeps the direction the bot meant, not the swapped one, so a light turn can repeat it
    // and have it swapped exactly once again.
    mem.last_input = input;
    p.input = p.curse == CurseKind::Reverse ? swap_directions(input) : input;
    p.bot_memory = mem;
}

void clear_goal(BotMemory& mem) {
    mem.goal.kind = GOAL_NONE;
}

// The spare byte belongs to the memory rather than to a single goal and survives each change made
// here. Clearing touches only the kind, so the other fields keep stale values that mean nothing
// while the kind is GOAL_NONE.
void set_goal(BotMemory& mem, const BotGoal& g) {
    if (g.kind == GOAL_NONE) {
        mem.goal.kind = GOAL_NONE;
        return;
    }
    const uint8_t spare = mem.goal.spare;
    mem.goal = g;
    mem.goal.spare = spare;
}

// Measures the larger of the column and row distances, so a human 18 columns and 18 rows away
// still counts while one 19 columns away in the same row does not. Dead humans are ignored.
bool human_in_sight(const GameState& game, CellXY own) {
    return std::ranges::any_of(game.players, [own](const PlayerState& q) {
        if (!q.alive || !q.is_human()) return false;
        const int32_t dx = std::abs(cell_of(q.x) - own.x);
        const int32_t dy = std::abs(cell_of(q.y) - own.y);
        return std::max(dx, dy) <= HUMAN_SIGHT_CELLS;
    });
}

// Battle royale with many players: a bot no human sees thinks one tick in four.
std::optional<uint8_t> light_turn(const GameState& game, size_t i, const BotMemory& mem) {
    if (!std::holds_alternative<BattleRoyaleState>(game.mode_state)) return std::nullopt;
    if ((game.tick + i) % LIGHT_TURN_EVERY == 0 || count_alive(game) < LIGHT_TURN_MIN_ALIVE)
        return std::nullopt;
    const PlayerState& p = game.players[i];
    const CellXY own{cell_of(p.x), cell_of(p.y)};
    if (human_in_sight(game, own)) return std::nullopt;
    const BotGoal& g = mem.goal;
    const bool has_goal = g.kind != GOAL_NONE;
    // On the way to a goal the last direction is held. The buttons are masked out, since a
    // repeated action or detonator bit would act again without any thought behind it.
    if (has_goal && CellXY{g.col, g.row} != own)
        return static_cast<uint8_t>(mem.last_input & ~BUTTONS);
    if (p.downed()) return uint8_t{0};
    // For a crate side the goal kind doubles as the Direction to push, so the bot keeps facing
    // that way once it is in its lane.
    if (has_goal && is_crate_side(g.kind))
        return direction_bit(
            static_cast<uint8_t>(lane_turn(p.x, p.y, static_cast<Direction>(g.kind))));
    // The tolerance is one tick's movement; anything smaller could make the bot step back and
    // forth across the centre.
    return direction_bit(static_cast<uint8_t>(center_turn(p.x, p.y, player_speed_at(game, p))));
}

// Picks the rectangle the bot should aim for and how pressing that is. The rectangle is the
// current zone until the next one is revealed and either shrinking has begun or the walk there has
// to start.
ZoneView zone_view(const GameState& game, CellXY own, uint32_t t_cell) {
    ZoneView v;
    const auto* br = std::get_if<BattleRoyaleState>(&game.mode_state);
    if (!br) return v;
    const uint32_t t = game.tick;
    const ZoneRect current = zone_rect_at(game, t);
    v.rect = current;
    bool shrinking = false;
    const auto phase =
        std::ranges::find_if(br->zone_phases, [t](const ZonePhase& ph) { return ph.end > t; });
    if (phase != br->zone_phases.end()) {
        shrinking = t >= phase->shrink_start;
        const std::optional<ZoneRect> next =
            t >= phase->reveal ? next_zone_rect(game, t) : std::nullopt;
        if (next && shrinking) {
            v.rect = *next;
        } else if (next) {
            const uint64_t d = static_cast<uint64_t>(outside_distance(own, *next));
            // Example: 10 cells outside the next zone at 8 ticks per cell gives 2 * 10 * 8 + 1800
            // = 1960, so the bot turns to the next zone once the shrink is 1960 ticks away or
            // less. The subtraction cannot wrap, as this branch runs only before shrink_start.
            if (uint64_t{phase->shrink_start - t} <= 2 * d * t_cell + ZONE_LEAD_TICKS)
                v.rect = *next;
        }
    }
    const bool out_now = outside_distance(own, current) > 0;
    // Being outside the next zone is a reason to hurry only once shrinking has begun; being
    // outside the current one always is.
    v.state = out_now || (shrinking && outside_distance(own, v.rect) > 0) ? ZONE_HURRY : ZONE_CALM;
    return v;
}

// Only the first four slots at most are ranked, and only in the two modes that keep a score here;
// in other modes nobody leads.
bool among_leaders(const GameState& game, size_t slot) {
    std::vector<int32_t> scores;
    const size_t n = std::min<size_t>(game.player_count, 4);
    if (const auto* dm = std::get_if<DeathmatchState>(&game.mode_state)) {
        scores.assign(dm->points.begin(), dm->points.begin() + static_cast<std::ptrdiff_t>(n));
    } else if (const auto* gold = std::get_if<GoldRushState>(&game.mode_state)) {
        scores.assign(gold->banked.begin(), gold->banked.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        return false;
    }
    const std::vector<size_t> top = top_indices(scores);
    return std::ranges::find(top, slot) != top.end();
}

// Gathers every condition for laying a stick on this cell. The slot test must stay ahead of
// bot_bag, which is asked only for slots 0 to 3.
bool can_bomb_here(const GameState& game, const PlayerState& p, const BotMemory& mem, CellXY own) {
    if (game.mode == Mode::GoldRush && p.slot < 4 && bot_bag(game, p.slot) != 0 &&
        is_bank_cell(own.x, own.y))
        return false;
    const uint8_t k = game.cell_at(own.x, own.y).kind();
    // An action bit in the last input rules out another one now, so the button is released for at
    // least one tick between two sticks.
    return p.curse != CurseKind::NoBombs && live_bomb_count(game.dynamite, p) < p.bombs &&
           (k == CELL_FLOOR || k == CELL_GOLD) && special_map_cell(game, own.x, own.y) &&
           !entity_at_cell(game, own.x, own.y) && mem.bomb_cooldown == 0 &&
           (mem.last_input & INPUT_ACTION) == 0 &&
           game.tick >= mode_traits(game.mode).no_bomb_ticks;
}

// Whether a curse lies in the window: only there can a route that may pick one up differ from
// one that may not.
bool curse_in_window(const GameState& game, const ThreatWindow& w) {
    // The window may hang over the edge of the grid, so it is clipped before cell_at reads any
    // cell.
    for (int32_t y = std::max(w.y, 0); y < std::min(w.y + w.h, game.height); ++y) {
        for (int32_t x = std::max(w.x, 0); x < std::min(w.x + w.w, game.width); ++x) {
            const Cell c = game.cell_at(x, y);
            if (c.kind() == CELL_ITEM && c.item_kind() == ItemKind::Curse) return true;
        }
    }
    return false;
}

// What every bot of one tick shares, built when the first of them thinks: the threats alike
// for all and the dynamite forecast. The bots write only inputs and memories, which neither reads.
struct TickSenses {
    // The threat builder fills trolley_visits through the pointer, and the forecast then reads it.
    // Members are initialised in declaration order, so trolley_visits must stay declared first and
    // threats before forecast.
    explicit TickSenses(const GameState& game)
        : threats(bot_independent_threats(game, &trolley_visits)), forecast(game, trolley_visits) {}
    std::vector<uint32_t> trolley_visits;
    std::vector<CellThreat> threats;
    DynamiteForecast forecast;
};

// One bot's turn for one tick. Decisions gather in mem_, pending_ and dir_, and run() writes them
// to the player through store() on every path, so an early return in think() still leaves a
// complete input.
class Turn {
  public:
    Turn(GameState& game, size_t i, std::optional<TickSenses>& senses)
        : game_(game), i_(i), senses_(senses), p_(game.players[i]), mem_(p_.bot_memory) {}

    void run() {
        // A bot that cannot act writes an empty input, which also clears last_input, so a later
        // light turn has no old direction to repeat.
        if (p_.stun_ticks != 0 || p_.holding.tag != 0 || p_.ground != Ground::OnFloor ||
            p_.disconnected != 0) {
            store(p_, mem_, 0);
            return;
        }
        if (const auto kept = light_turn(game_, i_, mem_)) {
            store(p_, mem_, *kept);
            return;
        }
        think();
        uint8_t input = pending_;
        // Pressing the detonator costs the step: the direction is left out of that tick's input,
        // even if it was chosen for a flight.
        if ((pending_ & INPUT_DETONATOR) == 0 && dir_ != NO_STEP) input |= direction_bit(dir_);
        store(p_, mem_, input);
    }

    void upkeep() {
        // Runs before run() and also on light or stunned turns, so both counters measure real
        // ticks and not thoughts. A cooldown of 1 reaches 0 here and permits a stick in the same
        // tick.
        if (mem_.bomb_cooldown > 0) --mem_.bomb_cooldown;
        if (mem_.goal.kind != GOAL_NONE && mem_.goal.deadline > 0) --mem_.goal.deadline;
    }

  private:
    TickSenses& senses() {
        // The optional belongs to bot_stage(), so what the first thinking bot builds is reused by
        // later slots; ticks with only light turns never pay for it.
        if (!senses_) senses_.emplace(game_);
        return *senses_;
    }
    std::span<const CellThreat> shared() { return senses().threats; }
    DynamiteForecast* forecast() { return &senses().forecast; }

    // Tries the most pressing need first: flight, then the fallback walk of a downed bot, then an
    // ordinary standing turn. The detonator check for stale sticks follows each of them.
    void think() {
        const BotProfile& profile = bot_profile(game_, i_);
        const int32_t speed = player_speed_at(game_, p_);
        const uint32_t t = ticks_per_cell(speed);
        const CellXY own{cell_of(p_.x), cell_of(p_.y)};
        const Mover mover{p_.x, p_.y, speed};
        const ThreatWindow window = bot_window(game_, own);
        const ThreatMap threats =
            build_threat_map(game_, i_, std::nullopt, window, profile, shared(), forecast());
        const ZoneView zone = zone_view(game_, own, t);

        // Flight is planned on the route that may cross curses, since picking one up is accepted
        // when danger is near.
        BotRoute route = bot_route(game_, i_, mover, threats, true);
        const bool curse_near = curse_in_window(game_, window);
        // The route that keeps off the curses, the same as this one where none lies about; asked
        // for once, last, so that it may take this one over.
        const auto curse_free = [&] {
            return curse_near ? bot_route(game_, i_, mover, threats, false) : std::move(route);
        };
        const uint32_t own_danger = danger_from_at(threats, own);
        std::optional<uint32_t> best_safe;
        for (size_t k = 0; k < route.arrival.size(); ++k) {
            // Arrival 0 is the cell the bot is already on. Skipping it makes best_safe the time to
            // reach some other safe cell, and no_safe_cell can hold even while the bot's own cell
            // is safe.
            const uint32_t a = route.arrival[k];
            if (a != 0 && a != UNREACHED && threats.danger_from[k] == THREAT_NONE &&
                threats.blocked[k] == 0)
                best_safe = std::min(best_safe.value_or(a), a);
        }
        const bool no_safe_cell = !best_safe;

        uint32_t margin = static_cast<uint32_t>(std::max(profile.flee_margin, 0));
        if (game_.phase.tag == MatchPhaseTag::Overtime &&
            (game_.mode == Mode::Deathmatch || game_.mode == Mode::GoldRush) &&
            among_leaders(game_, i_))
            margin *= 2;
        // Example: with the nearest safe cell 24 ticks away, a margin of 12 and 8 ticks per cell,
        // flight becomes urgent when danger starts within 44 ticks. no_safe_cell is tested first
        // because best_safe is empty in that case.
        const bool urgent =
            own_danger != THREAT_NONE &&
            (no_safe_cell || own_danger <= stage_plus(stage_plus(*best_safe, margin), t));

        if (flee(route, threats, mover, own, urgent, t)) {
            stale_remote(no_safe_cell);
            return;
        }
        if (p_.downed()) {
            const BotRoute walk = curse_free();
            set_goal(mem_, fallback_goal(game_.players, i_, walk, threats, zone));
            dir_ = mem_.goal.kind == GOAL_NONE
                       ? NO_STEP
                       : route_direction_to(own, walk, {mem_.goal.col, mem_.goal.row});
            stale_remote(no_safe_cell);
            return;
        }
        standing_turn(profile, mover, own, window, threats, zone, t, curse_near, curse_free());
        stale_remote(no_safe_cell);
    }

    // Step 10; true when the flight decided the direction.
    bool flee(const BotRoute& route, const ThreatMap& threats, const Mover& mover, CellXY own,
              bool urgent, uint32_t t) {
        const BotGoal& g = mem_.goal;
        const CellXY gc{g.col, g.row};
        // A flight already under way goes on without urgency until the bot stands centred on its
        // target, so it does not stop halfway and turn back. An expired deadline or a target that
        // is no longer reached and safe ends it.
        if (g.kind == goal_byte(BotGoalKind::Flee) && g.deadline != 0 &&
            reached_and_safe(route, threats, gc)) {
            if (gc != own || !centred(mover)) {
                dir_ = route_direction(route, mover, gc);
                return true;
            }
            // Arrived and centred: without urgency the turn goes on as normal, otherwise a new
            // cell is sought from here.
            if (!urgent) return false;
        } else if (!urgent) {
            return false;
        }
        const std::vector<Peer> peers = peer_list(game_.players, i_);
        if (const auto c = flee_cell(route, threats, peers, t)) {
            set_goal(mem_, {c->x, c->y, FLEE_DEADLINE, goal_byte(BotGoalKind::Flee), 0});
            dir_ = route_direction(route, mover, *c);
        } else {
            clear_goal(mem_);
            // Nothing is reached at all, so the bot stands still, yet the turn still counts as
            // decided and no stick is laid.
            dir_ = NO_STEP;
        }
        return true;
    }

    void standing_turn(const BotProfile& profile, const Mover& mover, CellXY own,
                       const ThreatWindow& window, const ThreatMap& threats, const ZoneView& zone,
                       uint32_t t, bool curse_near, BotRoute route) {
        // Without a curse about, `route` is already the one that may pick curses up.
        if (curse_near && on_campaign_level(game_)) {
            const std::vector<CellXY> goals = level_goal_cells(game_, i_);
            // The curse-free route is given up only on a campaign level where it reaches none of
            // the level's goal cells; otherwise a curse in the only passage could hold the bot
            // back for good.
            if (!goals.empty() && !any_goal_cell_reached(goals, own, route))
                route = bot_route(game_, i_, mover, threats, true);
        }
        std::vector<CellXY> hostiles = enemy_player_positions(game_.players, i_, game_, window);
        add_enemy_threats(game_, hostiles);
        const uint8_t power = p_.curse == CurseKind::ShortFire ? 1 : p_.fire;
        const bool pierce = p_.pierce != 0;
        const bool can_bomb = can_bomb_here(game_, p_, mem_, own);

        // Remote control is used only without pierce, and only if the detonator was not pressed
        // last time, so each press is a fresh one.
        if (p_.remote != 0 && !pierce && (mem_.last_input & INPUT_DETONATOR) == 0 &&
            should_detonate(game_, i_, hostiles))
            pending_ = INPUT_DETONATOR;

        const BotAdvice hint = boss_bot_hint(game_, static_cast<uint8_t>(i_));
        if (hint.kind != GOAL_NONE) {
            const HintContext ctx{
                route,    threats,           mover, can_bomb, profile.bomb_cooldown,
                pending_, mem_.bomb_cooldown};
            const uint8_t r = follow_boss_hint(ctx, hint);
            // A followed boss hint ends the turn before any stick or goal is weighed. The old goal
            // is dropped so that the next turn does not walk back to it.
            if (r != HINT_NOT_FOLLOWED) {
                clear_goal(mem_);
                dir_ = r;
                return;
            }
        }

        const BombValue value = bomb_value(game_, i_, own.x, own.y, power, pierce, hostiles, 0);
        const bool at_attack_spot = mem_.goal.kind == goal_byte(BotGoalKind::Attack) &&
                                    CellXY{mem_.goal.col, mem_.goal.row} == own;
        if (can_bomb) {
            // The profile scales the spot threshold: 40 at 50 percent becomes 20. A negative
            // percent counts as 0, and worth still asks for a value of at least 1. On the cell of
            // its attack goal the bot skips the threshold, having come there to bomb.
            const uint32_t threshold = static_cast<uint32_t>(
                bot_spot_threshold(game_) * std::max(profile.bomb_value_percent, 0) / 100);
            const bool worth = value.value >= 1 && (at_attack_spot || value.value >= threshold);
            const bool trap =
                !worth && profile.traps_enemies != 0 &&
                traps_enemy(game_, i_, own.x, own.y, power, pierce, shared(), forecast());
            if (worth || trap) {
                // The escape is judged from the centre of the cell, not from the bot's exact
                // position in it.
                const Mover here{cell_centre(own.x), cell_centre(own.y), mover.speed};
                // The random roll is reached only when no escape was found, and then lets the bot
                // lay the stick all the same.
                if (can_escape_after_bomb(game_, i_, here, power, pierce, window, shared(),
                                          forecast()) ||
                    random_bomb_roll(game_, i_, own.x, own.y, hostiles,
                                     profile.idle_bomb_percent)) {
                    pending_ |= INPUT_ACTION;
                    mem_.bomb_cooldown = profile.bomb_cooldown;
                    // The goal was chosen before this stick existed, so it is dropped and the next
                    // full turn decides afresh.
                    clear_goal(mem_);
                    dir_ = NO_STEP;
                    return;
                }
            }
        }

        // A goal lasts over many turns and is replaced only when it is missing or no longer valid,
        // which keeps the bot from wavering between similar targets. The step below is taken from
        // whatever mem_.goal holds afterwards.
        if (mem_.goal.kind == GOAL_NONE ||
            !goal_still_valid(game_, i_, mover, route, threats, zone, mem_.goal)) {
            const GoalInputs in{route, threats, power,    can_bomb,  hostiles,
                                t,     zone,    shared(), forecast()};
            update_bots(game_, i_, in, mem_.goal);
        }
        const uint8_t d =
            mem_.goal.kind == GOAL_NONE ? NO_STEP : goal_direction(own, mover, route, mem_.goal);
        dir_ = static_cast<uint8_t>(
            recentre_direction(static_cast<Direction>(d), p_.x, p_.y, mover.speed));
    }

    // last_input is still that of the previous turn here, because store() runs after think(). The
    // bit is added to pending_, and run() then drops the step.
    void stale_remote(bool no_safe_cell) {
        if (p_.remote != 0 && p_.pierce == 0 && no_safe_cell &&
            (mem_.last_input & INPUT_DETONATOR) == 0 && stale_remote_bomb(game_, i_))
            pending_ |= INPUT_DETONATOR;
    }

    GameState& game_;
    size_t i_;
    std::optional<TickSenses>& senses_;
    PlayerState& p_;
    // A working copy: changes reach the player only through store().
    BotMemory mem_;
    uint8_t pending_ = 0;
    uint8_t dir_ = NO_STEP;
};

}  // namespace

// Each bot's memory is stored before the next slot runs, so a later bot looking at its peers sees
// goals chosen in this same tick. Skipped players keep the input they had.
void bot_stage(GameState& game) {
    std::optional<TickSenses> senses;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.alive || p.is_human() || p.disconnected != 0) continue;
        Turn turn(game, i, senses);
        turn.upkeep();
        turn.run();
    }
}

}  // namespace dunavrel_core
