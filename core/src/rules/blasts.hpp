// Blasts and flames: the blast geometry, chain reactions, flame ageing, crates breaking, damage.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct Dynamite;
struct GameState;
struct Cell;

inline constexpr uint16_t FLAME_TICKS = 32;
inline constexpr uint16_t POWDER_FLAME_TICKS = 80;  // flames of black-powder dynamite
inline constexpr uint8_t CRATE_BREAK_TICKS = 36;    // a hit crate opens this many ticks later
inline constexpr uint8_t BLAST_MAX_REACH = 64;
inline constexpr uint8_t FLAME_SHAPE_CENTRE = 16;  // shape bit of a blast centre

// What a blast arm does at a cell.
enum class BlastEffect : uint8_t {
    Open = 0,       // flames the cell
    ItemBurnt = 1,  // burns the item, then flames the cell
    Crate = 2,      // breaks the crate; no flame
    Special = 3,    // barrel, prop, lever or switch; no flame
    Crystal = 4,    // flames the cell and turns the arm
    Creature = 5,   // a campaign enemy or the boss; no flame
};

struct BlastEntry {
    int32_t x = 0;
    int32_t y = 0;
    BlastEffect effect = BlastEffect::Open;
    Direction incoming = Direction::Up;
    Direction outgoing = Direction::Up;  // differs from incoming only at a crystal
    friend bool operator==(const BlastEntry&, const BlastEntry&) = default;
};

// Where a crystal sends what comes in going `d` (a blast arm, a ray): a rising crystal
// (payload bit 0 clear) turns up to the right and left to down, a falling one mirrors it.
[[nodiscard]] Direction crystal_turn(Direction d, Cell crystal);

// The four arms of a blast from cell (x, y), up, down, left, right; each at most
// min(power, 64) cells long.
using BlastArms = std::array<std::vector<BlastEntry>, 4>;
[[nodiscard]] BlastArms blast_arms(const GameState& game, int32_t x, int32_t y, uint8_t power,
                                   bool pierce);

struct BlastCells {
    std::vector<CellXY> cells;    // the centre, then the arms' cells in arm order, no repeats
    std::vector<CellXY> special;  // the distinct special cells reached
    friend bool operator==(const BlastCells&, const BlastCells&) = default;
};
[[nodiscard]] BlastCells blast_cells(const GameState& game, int32_t x, int32_t y, uint8_t power,
                                     bool pierce);

// Explodes the sticks whose ids are on the stack, last first, and every stick their flames
// reach; ids of sticks already gone are skipped.
void resolve_blasts(GameState& game, std::vector<int32_t> stack);

// A crate goes, broken by a blast or dug open by `by`'s pickaxe: in paint it keeps the paint it
// will show, on a campaign level a target crate is reported, then BlockDestroyed.
void crate_destroyed(GameState& game, int32_t x, int32_t y, uint8_t by);

// Inside the grid, floor, item or gold, no blocking dynamite, no live flame, and on a campaign
// level no living boss body and no sleeping mimic.
[[nodiscard]] bool cell_free_no_flame(const GameState& game, int32_t x, int32_t y);

// Start of the tick: live flames burn down; breaking crates count down and open.
void age_flames(GameState& game);
void break_crates(GameState& game);

// Every player on a live flame is hit, the flame's owner credited; then the multi-kills.
void flame_damage(GameState& game);

// Whether a special cell that the stick's blast would reach holds a lever.
[[nodiscard]] bool blast_reaches_lever(const GameState& game, const Dynamite& stick);

}  // namespace dunavrel_core
