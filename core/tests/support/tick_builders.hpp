// Hand-drawn grids for the tick tests: a match in play on the test's own drawing, and sticks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core::testing {

// The cell of a drawing character: '#' wall, '.' floor, 'b' empty crate, 'B' crate with a
// BombUp, 'i' item BombUp, 'k' key, 's' sample, 'g' gold 1, 'o' barrel, '/' and '\' crystals,
// 'L' lever, 'S' switch, 'P' prop, 'C' cart, 'D' door. A digit n is floor with player n on
// its centre.
Cell drawn_cell(char c);

// A match of `m` past its countdown, played on the drawing: grid, fresh flames, no dynamite,
// no events. Players drawn as digits stand on those cells; the others keep their places.
GameState playing_on(std::initializer_list<std::string_view> rows, TestMatch m = {});
GameState playing_on(const std::vector<std::string>& rows, TestMatch m = {});

// An input tape entry: `count` steps with these input bytes for slots 0 and 1.
struct TapeEntry {
    uint32_t count;
    uint8_t in0;
    uint8_t in1;
};

// Short names for the input bits, for writing tapes.
namespace keys {
inline constexpr uint8_t U = INPUT_UP;
inline constexpr uint8_t D = INPUT_DOWN;
inline constexpr uint8_t L = INPUT_LEFT;
inline constexpr uint8_t R = INPUT_RIGHT;
inline constexpr uint8_t A = INPUT_ACTION;
}  // namespace keys

// A stick at rest on the centre of a cell, appended with the next id; gives its id.
int32_t add_stick(GameState& g, int32_t x, int32_t y, uint8_t owner, uint8_t power = 2,
                  uint16_t fuse = 150);

// One step of the match; gives the step's events and takes them out of the state.
std::vector<GameEvent> step_events(GameState& g);

int count_events(const std::vector<GameEvent>& events, EventKind kind);

Flame flame_at(const GameState& g, int32_t x, int32_t y);

}  // namespace dunavrel_core::testing
