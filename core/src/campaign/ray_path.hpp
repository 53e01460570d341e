// The path of a ray that crystals turn: the tower enemy's shot, drawn by the campaign view and
// avoided by the bots.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

struct RayPathCell {
    int32_t col = 0;
    int32_t row = 0;
    Direction in = Direction::Up;   // the direction the ray entered the cell in
    Direction out = Direction::Up;  // ... and leaves it in
    friend bool operator==(const RayPathCell&, const RayPathCell&) = default;
};

inline constexpr int32_t RAY_PATH_MAX = 64;

// The cells a ray from `start` in `dir` crosses, `length` steps at most (clamped to 0..64), the
// start cell not included. With `bend` crystals turn it; without, they stop it.
[[nodiscard]] std::vector<RayPathCell> trace_ray_path(const GameState& game, CellXY start,
                                                      Direction dir, int32_t length, bool bend);

}  // namespace dunavrel_core
