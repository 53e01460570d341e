// Where a bot drops its stick so that each module's mechanism carries the blast to the open core:
// (wait cell, bomb cell) pairs in the order they are tried, and the kicks into the cages.
#pragma once

#include <array>
#include <span>

#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core::kovarna_spots {

// Barrels and belts: from just below the fixture row.
inline constexpr std::array<BombSpot, 3> PAIOL = {
    {{{7, 10}, {7, 9}}, {{6, 10}, {6, 9}}, {{8, 10}, {8, 9}}}};
inline constexpr std::array<BombSpot, 3> BRITAGEM = PAIOL;
// Beside the crystals, whose slants turn the blast up into the core.
inline constexpr std::array<BombSpot, 3> CRISTAL = {
    {{{4, 6}, {5, 6}}, {{10, 6}, {9, 6}}, {{6, 8}, {6, 7}}}};
// Under the props: the falling ceiling carries the blast.
inline constexpr std::array<BombSpot, 3> ESCORADA = {
    {{{7, 9}, {7, 8}}, {{6, 9}, {6, 8}}, {{8, 9}, {8, 8}}}};
// Out of the pool, in reach of the core with fire 4.
inline constexpr std::array<BombSpot, 3> ALAGADA = {
    {{{7, 10}, {7, 8}}, {{6, 10}, {6, 8}}, {{8, 10}, {8, 8}}}};
// For a player without a stick of its own in the cages module: the cells the stick is kicked
// from, each both where to wait and where to drop.
inline constexpr std::array<BombSpot, 6> GAIOLAS = {{{{3, 8}, {3, 8}},
                                                     {{2, 7}, {2, 7}},
                                                     {{2, 9}, {2, 9}},
                                                     {{11, 8}, {11, 8}},
                                                     {{12, 7}, {12, 7}},
                                                     {{12, 9}, {12, 9}}}};
// Beside the spur's upper station, where the cart picks the stick up.
inline constexpr BombSpot RAMAL = {{5, 7}, {5, 6}};
// The geysers' row and the row below it, by column in the order tried.
inline constexpr std::array<int32_t, 3> TERMAL_COLUMNS = {7, 6, 8};
inline constexpr int32_t TERMAL_BOMB_ROW = 10;
inline constexpr int32_t TERMAL_WAIT_ROW = 11;

// Where a bot with a stick down waits: the side column of row 10, or beside the spur.
inline constexpr int32_t SIDE_ROW = 10;
inline constexpr int32_t LEFT_SIDE = 2;
inline constexpr int32_t RIGHT_SIDE = 12;
inline constexpr CellXY RAMAL_LEFT_WAIT = {4, 8};
inline constexpr CellXY RAMAL_RIGHT_WAIT = {10, 8};

// A stick resting on `stick` is kicked into `cage` by stepping `dir` from `from`.
struct Kick {
    CellXY stick;
    CellXY from;
    Direction dir;
    CellXY cage;
    // Whether the cage's flag must be 0 (else: anything but 1).
    bool flag_zero;
};
inline constexpr std::array<Kick, 6> KICKS = {{
    {{3, 8}, {4, 8}, Direction::Left, {2, 8}, true},
    {{2, 7}, {2, 6}, Direction::Down, {2, 8}, true},
    {{2, 9}, {2, 10}, Direction::Up, {2, 8}, false},
    {{11, 8}, {10, 8}, Direction::Right, {12, 8}, false},
    {{12, 7}, {12, 6}, Direction::Down, {12, 8}, true},
    {{12, 9}, {12, 10}, Direction::Up, {12, 8}, true},
}};

}  // namespace dunavrel_core::kovarna_spots
