// The steam train on its rails: the trail behind the locomotive, how it runs a route, where the
// cars stand, what the train covers and touches, the steam cells beside it, and the routes to
// the next station.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/chefes/maria_fumaca/records.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct GameState;
struct Dynamite;

// Where one element stands: its centre and direction, `dir` None for an absent element.
struct TrainElement {
    int32_t x = 0;
    int32_t y = 0;
    Direction dir = Direction::None;
    friend bool operator==(const TrainElement&, const TrainElement&) = default;
};
using TrainPlacement = std::array<TrainElement, TRAIN_ELEMENTS>;

// The rails a game's train reads: the layout it plays on, none in battle royale.
struct Rails {
    const Layout* layout = nullptr;
    [[nodiscard]] static Rails of(const GameState& game);
    // The connection mask (bit 0 up, 1 down, 2 left, 3 right) of a rail cell; 0 elsewhere.
    [[nodiscard]] uint8_t mask(CellXY c) const;
    [[nodiscard]] bool station(CellXY c) const;
    [[nodiscard]] bool junction(CellXY c) const;
};

// Whether an element facing `d` lies along x.
[[nodiscard]] constexpr bool runs_along_x(Direction d) {
    return d == Direction::Left || d == Direction::Right;
}

// Inside the grid and plain floor or an item: where steam reaches and where the bots wait.
[[nodiscard]] bool open_floor(const GameState& game, CellXY c);

// How far from the locomotive's centre a lying stick is taken on board: up to `x` (inclusive)
// and below `y`.
struct PickupReach {
    int32_t x = 0;
    int32_t y = 0;
};
[[nodiscard]] PickupReach pickup_reach(const BossState& boss);

// A lying stick on a rail that the train may carry off, whatever its fuse: not a remote stick
// nor a barrel's charge.
[[nodiscard]] bool stick_on_track(const Dynamite& d, const Rails& rails);

// The direction of a difference, horizontal on a tie: (0, 0) is Right.
[[nodiscard]] Direction dir_between(int32_t dx, int32_t dy);

// The rail cells from `start` on, leaving away from `facing`: the trail of a locomotive that
// faces that way; at most TRAIL_CELLS cells, going straight on at junctions.
[[nodiscard]] std::vector<CellXY> trace_rail(CellXY start, Direction facing, const Layout& layout);

// Runs the locomotive up to `budget` units along the route, turning on cell centres and taking
// each route cell off at its centre; true once the route is used up.
bool advance_train(BossState& boss, int32_t budget);

// The cars close their gaps a step and their centres are stored.
void settle_train_cars(BossState& boss);

// Where the five elements stand, derived from the trail.
[[nodiscard]] TrainPlacement train_car_positions(const BossState& boss);

// The element whose body covers the cell, the nearest centre on a shared cell.
[[nodiscard]] std::optional<size_t> train_element_at(const BossState& boss, int32_t col,
                                                     int32_t row);

// Whether a fixed-point point lies strictly inside a present element.
[[nodiscard]] bool train_touches_point(const BossState& boss, int32_t x, int32_t y);

// The open cells beside the locomotive the steam reaches, rear first (two, or six when the wide
// steam bit is set).
[[nodiscard]] std::vector<CellXY> train_side_cells(const GameState& game, const BossState& boss);

// The cells around the boss cell that the locomotive itself covers.
[[nodiscard]] std::vector<CellXY> locomotive_cells(int32_t width, int32_t height,
                                                   const BossState& boss);

// How many trail cells the train occupies: a route that meets them too soon runs into its tail.
[[nodiscard]] size_t train_tail_cells(const BossState& boss);

// Appends every route from the path's last cell to the next station, depth first, without
// reversing, passing a station or running into the train's tail; routes of 3 to 16 cells.
void collect_station_routes(const GameState& game, const BossState& boss, std::vector<CellXY>& path,
                            Direction heading, std::vector<std::vector<CellXY>>& out);

// The junction cells where the route turns, in route order; never its last cell.
[[nodiscard]] std::vector<CellXY> rail_route_corners(const GameState& game, CellXY start,
                                                     std::span<const CellXY> route);

// The open cells a run along the route puts at risk: the route, its overrun, the train where it
// stands, and the cells around all of them.
[[nodiscard]] std::vector<CellXY> route_danger_cells(const GameState& game, const BossState& boss,
                                                     std::span<const CellXY> route);

}  // namespace dunavrel_core
