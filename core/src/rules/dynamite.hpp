// Dynamite: laying, kicking and sliding, lifting and throwing, flight, fuses and the detonator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;
struct Dynamite;
enum class DynamiteKind : uint8_t;

// Stick timings, in ticks, and movement, in fixed-point units per tick.
inline constexpr uint16_t FUSE_TICKS = 150;
inline constexpr uint16_t SHORT_FUSE_TICKS = 60;  // laid under the ShortFuse curse
inline constexpr uint16_t REMOTE_LOST_FUSE = 30;  // campaign: the detonator is gone
inline constexpr int32_t SLIDE_SPEED = 24;
inline constexpr int32_t FLIGHT_SPEED = 24;
inline constexpr uint8_t THROW_CELLS = 3;
inline constexpr uint8_t FLIGHT_MAX_CELLS = 40;  // a stick that has flown this far drops

// Index of the first stick in list order that is at rest, sliding or on a belt and lies on
// the cell; none otherwise.
[[nodiscard]] std::optional<size_t> entity_at_cell(const GameState& game, int32_t x, int32_t y);

// The kinds whose fuse burns: held, flying and caged sticks keep theirs.
[[nodiscard]] bool burns_fuse(DynamiteKind k);

// Index of the stick with that id.
[[nodiscard]] std::optional<size_t> find_dynamite(const GameState& game, int32_t id);

// Inside the grid, floor or gold, no blocking dynamite, no living player, and on a campaign
// level no living boss body and no sleeping mimic: where a stick may slide or land.
[[nodiscard]] bool cell_open(const GameState& game, int32_t x, int32_t y);

// At rest or on a belt and not from a barrel: a stick a player may kick or lift.
[[nodiscard]] bool movable_by_player(const Dynamite& d);

// A stick at rest on the centre of cell (x, y) that takes the match's next dynamite id; the
// caller fills in the rest and adds it to the list.
[[nodiscard]] Dynamite new_stick(GameState& game, int32_t x, int32_t y);

// Lays a stick on the player's cell when the player's limits and the cell allow it; gives the
// new stick's id.
std::optional<int32_t> lay_dynamite(GameState& game, size_t player);

// The stick at `index` starts sliding in `dir`; reports BombKicked at its cell.
void kick_dynamite(GameState& game, size_t index, Direction dir);

// Whether the stick at `index` slides in `dir` already or a kick in `dir` would send it off.
[[nodiscard]] bool kick_would_move(const GameState& game, size_t index, Direction dir);

// A kicking player moving in `dir` meets the sticks of cell (x, y): gives whether they block
// the way, and when `kick_now` kicks the first one that a kick sends off.
bool kick_into(GameState& game, int32_t x, int32_t y, Direction dir, bool kick_now);

// The player lifts the stick at `index`.
void lift_dynamite(GameState& game, size_t player, size_t index);

// The held stick leaves the player's hands in the player's facing, from its cell's centre.
void throw_dynamite(GameState& game, size_t player);

// Fires the player's remote stick with the smallest id: it explodes in this tick's fuse stage.
void fire_detonator(GameState& game, size_t player);

// The player stops holding: the held stick goes to rest on the centre of the player's cell, or
// is removed without exploding when that cell is a wall.
void drop_carried_item(GameState& game, size_t player);

// Every stick in list order: sliding sticks slide, held ones follow their holders, flying
// ones fly and land, carried ones move with their carriers.
void dynamite_stage(GameState& game);

// Every stick burns its fuse; those whose fuse is out or that lie in a live flame explode
// together.
void fuse_stage(GameState& game);

// Campaign levels: remote sticks of players who have lost the detonator get a short fuse.
void remote_cleanup(GameState& game);

struct RayLanding {
    int32_t x = 0;  // cell
    int32_t y = 0;
    int32_t ticks = 0;  // until it comes down
    friend bool operator==(const RayLanding&, const RayLanding&) = default;
};

// Where a flying stick comes down and after how many ticks. (cell_x, cell_y) is the cell whose
// centre the stick left on its current crossing; `progress` 0-255 is how far it has come.
[[nodiscard]] RayLanding ray_cells(const GameState& game, int32_t cell_x, int32_t cell_y,
                                   Direction dir, uint8_t fly_left, int32_t progress,
                                   uint8_t flown);

}  // namespace dunavrel_core
