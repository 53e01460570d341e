// The small cell tests and cell lists that the bot stage and the goal choice share, the zone
// view and the peer records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/bots/bot_route.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/state/game_types.hpp"
#include "core/src/state/mode_state.hpp"

namespace dunavrel_core {

struct GameState;

// Goal kinds; 0-3 are CrateSide with the crate's Direction.
enum class BotGoalKind : uint8_t {
    CrateSideUp = 0,
    CrateSideDown = 1,
    CrateSideLeft = 2,
    CrateSideRight = 3,
    Flee = 4,
    Attack = 5,
    Item = 6,
    Hunt = 7,
    GoldPile = 8,
    Bank = 9,
    PaintSpot = 10,
    Wander = 12,
    ZoneEntry = 13,
    Assist = 14,
    Regroup = 15,
    LevelGoal = 16,
};
[[nodiscard]] constexpr uint8_t goal_byte(BotGoalKind k) {
    return static_cast<uint8_t>(k);
}
[[nodiscard]] constexpr bool is_crate_side(uint8_t kind) {
    return kind <= 3;
}

// How the battle-royale zone weighs on a bot.
inline constexpr uint8_t ZONE_CALM = 0;   // it need not hurry
inline constexpr uint8_t ZONE_HURRY = 1;  // it must get into the rectangle now
inline constexpr uint8_t ZONE_NONE = 2;   // no zone; the rectangle means nothing

struct ZoneView {
    ZoneRect rect{};
    uint8_t state = ZONE_NONE;
};

// Another living player as a bot sees it.
struct Peer {
    CellXY cell;
    uint8_t slot = 0;
    uint8_t has_goal = 0;  // a bot with a goal
    CellXY goal;           // meaningful with has_goal
};

// How far the cell lies outside the rectangle, summed over both axes.
[[nodiscard]] int32_t outside_distance(CellXY c, const ZoneRect& r);
[[nodiscard]] bool inside_rect(CellXY c, const ZoneRect& r);

// The bot's 25 x 25 window of the grid around its cell, clamped to the grid.
[[nodiscard]] ThreatWindow bot_window(const GameState& game, CellXY own);

// The direction back towards the cell centre of the mover (255 when centred).
[[nodiscard]] uint8_t recentring_direction(const Mover& m);
// Both offsets from the cell centre within max(speed, 1).
[[nodiscard]] bool centred(const Mover& m);

[[nodiscard]] bool cell_passable(const GameState& game, int32_t col, int32_t row);
[[nodiscard]] bool reached_and_safe(const BotRoute& route, const ThreatMap& threats, CellXY c);
[[nodiscard]] bool goal_cell_free(const BotRoute& route, const ThreatMap& threats,
                                  std::span<const Peer> peers, CellXY own, CellXY c);
[[nodiscard]] bool downed_teammate_reachable(const BotRoute& route, const ThreatMap& threats,
                                             const PlayerState& player);

struct RescueCost {
    uint32_t cost = 0;
    bool usable = true;
};
[[nodiscard]] RescueCost rescue_cost(const GameState& game, const BotRoute& route,
                                     const PlayerState& bot, const PlayerState& downed,
                                     uint32_t factor);

[[nodiscard]] bool zone_worse(CellXY a, CellXY b, const ZoneRect& r);

[[nodiscard]] bool goal_still_valid(const GameState& game, size_t slot, const Mover& mover,
                                    const BotRoute& route, const ThreatMap& threats,
                                    const ZoneView& zone, const BotGoal& goal);

[[nodiscard]] bool downed_teammate_on_cell(std::span<const PlayerState> players, size_t slot,
                                           CellXY c);
[[nodiscard]] bool any_goal_cell_reached(std::span<const CellXY> cells, CellXY own,
                                         const BotRoute& route);
[[nodiscard]] std::vector<CellXY> level_goal_cells(const GameState& game, size_t slot);
[[nodiscard]] std::vector<CellXY> revive_marker_cells(const GameState& game);
[[nodiscard]] std::vector<Peer> peer_list(std::span<const PlayerState> players, size_t slot);
[[nodiscard]] std::vector<CellXY> gold_cells(const GameState& game);

struct LiftRide {
    CellXY landing;
    uint32_t tick = 0;  // tick offset it lands there
};
// The ride from a cage-lift end cell reached at tick offset `a`.
[[nodiscard]] std::optional<LiftRide> cage_lift_ride(const GameState& game, int32_t col,
                                                     int32_t row, uint32_t a);

[[nodiscard]] uint8_t route_direction(const BotRoute& route, const Mover& mover, CellXY c);
[[nodiscard]] uint8_t route_direction_to(CellXY own, const BotRoute& route, CellXY c);
[[nodiscard]] uint8_t goal_direction(CellXY own, const Mover& mover, const BotRoute& route,
                                     const BotGoal& goal);

// What following a boss's advice needs and may change.
struct HintContext {
    const BotRoute& route;
    const ThreatMap& threats;
    const Mover& mover;
    bool can_bomb = false;
    uint8_t bomb_cooldown = 0;  // the profile's
    uint8_t& pending_input;
    uint8_t& cooldown;  // the bot's memory
};
inline constexpr uint8_t HINT_NOT_FOLLOWED = 254;
// A direction, 255, or HINT_NOT_FOLLOWED when the hint cannot be followed.
[[nodiscard]] uint8_t follow_boss_hint(const HintContext& ctx, const BotAdvice& hint);

// The bot's gold-rush bag; 0 outside gold rush and for slots past the four.
[[nodiscard]] uint8_t bot_bag(const GameState& game, size_t slot);

}  // namespace dunavrel_core
