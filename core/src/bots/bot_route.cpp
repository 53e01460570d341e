// The bots' route map: a first-in first-out search with arrival ticks.
#include "core/src/bots/bot_route.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/src/bots/cell_tests.hpp"
#include "core/src/bots/feature_view.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

constexpr uint32_t ROUTE_THREAT_SLACK = 8;

uint32_t route_plus(uint32_t a, uint32_t b) {
    return saturating_add(a, b);
}

// The threat of cell `i` would meet a mover arriving at `a` with ticks per cell `t`.
bool unsafe_for_route(const ThreatMap& threats, size_t i, uint32_t a, uint32_t t) {
    const uint32_t from = threats.danger_from[i];
    if (from == THREAT_NONE) return false;
    return from <= route_plus(route_plus(a, t), ROUTE_THREAT_SLACK) &&
           a <= route_plus(threats.danger_until[i], ROUTE_THREAT_SLACK);
}

// The mover's offset from its cell centre in direction d: positive when it has already moved
// that way.
int32_t along(Direction d, int32_t dx, int32_t dy) {
    switch (d) {
        case Direction::Up:
            return -dy;
        case Direction::Down:
            return dy;
        case Direction::Left:
            return -dx;
        default:
            return dx;
    }
}

bool is_slow_cell(const GameState& game, CellXY c) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return false;
    return std::ranges::any_of(level->slow_cells, [c](const SlowCell& s) {
        return s.x == c.x && s.y == c.y && s.ticks_left > 0;
    });
}

struct StepTimes {
    const GameState& game;
    const FeatureView& features;
    const PlayerState& player;
    uint32_t t = 1;
    bool slow_cells = false;
    bool belts_reversed = false;
    // The player, moved over the cells to read its speed there; copied only where water slows it.
    std::optional<PlayerState> walker;
    // Off a campaign level the speed on a cell depends only on whether it is water: each of
    // the two is read once (0 until then).
    uint32_t dry_ticks = 0;
    uint32_t wet_ticks = 0;

    uint32_t speed_ticks(CellXY c) {
        if (!walker) walker.emplace(player);
        walker->x = cell_centre(c.x);
        walker->y = cell_centre(c.y);
        return ticks_per_cell(player_speed_at(game, *walker));
    }
    uint32_t water_ticks(CellXY c) {
        if (std::holds_alternative<LevelState>(game.mode_state)) return speed_ticks(c);
        uint32_t& known = features.at(c.x, c.y).tag == FeatureTag::Water ? wet_ticks : dry_ticks;
        if (known == 0) known = speed_ticks(c);
        return known;
    }
    uint32_t trick_ticks(ArenaIndex trick, CellXY c, Direction d) {
        if (trick == ArenaIndex::Alagada) return water_ticks(c);
        if (trick == ArenaIndex::Britagem) {
            const Direction here = features.belt_at(game, c.x, c.y, belts_reversed);
            const Direction next =
                features.belt_at(game, c.x + dir_dx(d), c.y + dir_dy(d), belts_reversed);
            return static_cast<uint32_t>(
                std::max(belt_step_ticks(here, next, d, static_cast<int32_t>(t)), 1));
        }
        return t;
    }
    uint32_t from(CellXY c, Direction d) {
        const uint32_t s1 = trick_ticks(game.arena, c, d);
        const uint32_t s2 = trick_ticks(game.module, c, d);
        uint32_t s = s1 == t ? s2 : s2 == t ? s1 : std::max(s1, s2);
        if (slow_cells && is_slow_cell(game, c)) s += s / 2;
        return s;
    }
};

// The sticks that bar a cell, marked once over the search's window instead of looked up in the
// whole dynamite list for every neighbour the search tries.
class WindowBlockers {
  public:
    // Boots walk over the sticks: none bars them.
    WindowBlockers(const GameState& game, const BotRoute& route, size_t n, bool boots) {
        if (boots) return;
        for (const Dynamite& d : game.dynamite) {
            if (!is_blocking_dynamite(d)) continue;
            const auto i = route.index_of({cell_of(d.x), cell_of(d.y)});
            if (!i) continue;
            if (marks_.empty()) marks_.assign(n, 0);
            marks_[*i] = 1;
        }
    }
    // `i` is the window index of a cell of the window.
    [[nodiscard]] bool at(size_t i) const { return !marks_.empty() && marks_[i] != 0; }

  private:
    std::vector<uint8_t> marks_;
};

bool floor_for_bot(Cell cell, bool allow_curse) {
    const uint8_t k = cell.kind();
    return k == CELL_FLOOR || k == CELL_GOLD ||
           (k == CELL_ITEM && (allow_curse || cell.item_kind() != ItemKind::Curse));
}

// The rule of bot_can_enter, with the test of a barring stick given: a floor the bot walks, no
// stick across it, and on a campaign level no living boss's body nor a sleeping mimic.
template <class StickBars>
bool enterable(const GameState& game, CellXY c, bool allow_curse, bool campaign,
               StickBars stick_bars) {
    if (!floor_for_bot(game.cell_at(c.x, c.y), allow_curse)) return false;
    if (stick_bars()) return false;
    return !campaign || !(living_boss_covers(game, c.x, c.y) || sleeping_mimic_at(game, c.x, c.y));
}

}  // namespace

bool bot_can_enter(const GameState& game, int32_t col, int32_t row, bool allow_curse, bool boots) {
    return enterable(game, {col, row}, allow_curse, on_campaign_level(game),
                     [&] { return !boots && blocking_dynamite_at(game, col, row); });
}

namespace {

// The search of bot_route; with `stop`, it ends as soon as that window cell is reached (a cell's
// arrival, once set, is never changed), the other cells left as far as it got.
BotRoute search(const GameState& game, size_t player, const Mover& mover, const ThreatMap& threats,
                bool allow_curse, std::optional<CellXY> stop) {
    BotRoute r;
    r.window = threats.window;
    const size_t n =
        static_cast<size_t>(std::max(r.window.w, 0)) * static_cast<size_t>(std::max(r.window.h, 0));
    r.arrival.assign(n, UNREACHED);
    r.first_step.assign(n, NO_STEP);
    r.via_lift.assign(n, 0);
    const CellXY start{cell_of(mover.x), cell_of(mover.y)};
    const auto start_i = r.index_of(start);
    if (!start_i) return r;

    const PlayerState& p = game.players[player];
    const bool boots = p.boots != 0;
    const int32_t speed = std::max(mover.speed, 1);
    const uint32_t t = ticks_per_cell(mover.speed);
    const int32_t dx = mover.x - cell_centre(start.x);
    const int32_t dy = mover.y - cell_centre(start.y);
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    const FeatureView features(game);
    StepTimes steps{game, features, p, t, level && !level->slow_cells.empty(), belts_reversed(game),
                    {},   0,        0};
    // bot_can_enter for a cell of the window, with what does not change over the search
    // worked out once.
    const WindowBlockers blockers(game, r, n, boots);
    const bool campaign = on_campaign_level(game);
    const auto can_enter = [&](CellXY c, size_t i) {
        return enterable(game, c, allow_curse, campaign, [&] { return blockers.at(i); });
    };

    std::vector<size_t> queue;
    queue.reserve(n);
    r.arrival[*start_i] = 0;
    queue.push_back(*start_i);

    // Off centre on a cage-lift end: the lift may already be taking the mover.
    const bool x_axis = std::abs(dx) >= std::abs(dy);
    if ((x_axis ? std::abs(dx) : std::abs(dy)) > speed) {
        if (const auto ride = cage_lift_ride(game, start.x, start.y, 0)) {
            const auto li = r.index_of(ride->landing);
            if (li && r.arrival[*li] == UNREACHED &&
                !unsafe_for_route(threats, *li, ride->tick, t)) {
                r.arrival[*li] = ride->tick;
                const Direction back = x_axis ? (dx > 0 ? Direction::Left : Direction::Right)
                                              : (dy > 0 ? Direction::Up : Direction::Down);
                r.first_step[*li] = static_cast<uint8_t>(back);
                r.via_lift[*li] = 1;
                queue.push_back(*li);
            }
        }
    }

    const std::optional<size_t> stop_i = stop ? r.index_of(*stop) : std::nullopt;
    if (stop && !stop_i) return r;
    for (size_t head = 0; head < queue.size(); ++head) {
        if (stop_i && r.arrival[*stop_i] != UNREACHED) break;
        const size_t ci = queue[head];
        const CellXY c = r.cell_of_index(ci);
        for (const Direction d : DIRECTIONS) {
            const CellXY nb{c.x + dir_dx(d), c.y + dir_dy(d)};
            const auto ni = r.index_of(nb);
            if (!ni || r.arrival[*ni] != UNREACHED) continue;
            if (!can_enter(nb, *ni)) continue;
            uint32_t a = 0;
            if (ci == *start_i) {
                const int32_t lead = std::max(HALF_CELL - along(d, dx, dy), 1);
                const int32_t across = is_vertical(d) ? std::abs(dx) : std::abs(dy);
                a = static_cast<uint32_t>(std::max((lead + across + speed - 1) / speed, 1));
            } else {
                a = route_plus(r.arrival[ci], steps.from(c, d));
            }
            if (unsafe_for_route(threats, *ni, a, t)) continue;
            r.arrival[*ni] = a;
            r.first_step[*ni] = ci == *start_i ? static_cast<uint8_t>(d) : r.first_step[ci];
            r.via_lift[*ni] = r.via_lift[ci];
            if (const auto ride = features.at(nb.x, nb.y).tag == FeatureTag::Cage
                                      ? cage_lift_ride(game, nb.x, nb.y, a)
                                      : std::nullopt) {
                const auto li = r.index_of(ride->landing);
                if (li && r.arrival[*li] == UNREACHED &&
                    !unsafe_for_route(threats, *li, ride->tick, t)) {
                    r.arrival[*li] = ride->tick;
                    r.first_step[*li] = r.first_step[*ni];
                    r.via_lift[*li] = 1;
                    queue.push_back(*li);
                }
                continue;
            }
            queue.push_back(*ni);
        }
    }
    return r;
}

}  // namespace

BotRoute bot_route(const GameState& game, size_t player, const Mover& mover,
                   const ThreatMap& threats, bool allow_curse) {
    return search(game, player, mover, threats, allow_curse, std::nullopt);
}

bool bot_route_reaches(const GameState& game, size_t player, const Mover& mover,
                       const ThreatMap& threats, bool allow_curse, CellXY target) {
    return search(game, player, mover, threats, allow_curse, target).reaches(target);
}

}  // namespace dunavrel_core
