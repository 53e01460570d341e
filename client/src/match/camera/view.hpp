// The view on large maps, free of the world: how many cells are visible, whom a knocked-out
// player watches, how the view eases after its player, and where the letterbox bars lie.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/match/camera/camera.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::camera {

// The marker of a player without a position on the board.
inline constexpr int32_t OFF_BOARD_X = -1'000'000;

// Battle royale, or a campaign map wider than the standard arena: the view scrolls.
[[nodiscard]] bool view_scrolls(const dunavrel_core::GameState& game);

struct ViewCells {
    uint32_t cols = 0;
    uint32_t rows = 0;
    friend bool operator==(const ViewCells&, const ViewCells&) = default;
};
// The visible cells for a window of the logical aspect `aspect`, within the arena; none when
// the view keeps its extents (maps that do not scroll).
[[nodiscard]] std::optional<ViewCells> view_area(const dunavrel_core::GameState& game, bool touch,
                                                 float aspect);

// Indices of the alive players, ascending.
[[nodiscard]] std::vector<uint64_t> alive_players(const dunavrel_core::GameState& game);

// The player a knocked-out `own` would watch before any control: the current target while
// alive, else the nearest alive teammate, else the killer, else the nearest alive player.
[[nodiscard]] std::optional<uint64_t> spectate_candidate(const dunavrel_core::GameState& game,
                                                         const Spectate& spectate);

// The candidate after the bomb (next) or detonate (previous) control, wrapping in the alive
// list; both or neither leave it.
[[nodiscard]] uint64_t step_spectate(const std::vector<uint64_t>& alive, uint64_t candidate,
                                     bool next, bool previous);

// The player the view follows: `own`, or the watched player once `own` has been out for more
// than 59 steps. None when that player has no position.
[[nodiscard]] std::optional<uint64_t> followed_player(const dunavrel_core::GameState& game,
                                                      const Spectate& spectate);

// The view's scroll after one frame of `dt` seconds following player `p` (jumps when the view
// followed someone else before), snapped to whole scene pixels of `step` world units.
struct FollowStep {
    std::array<float, 2> smooth;
    std::array<float, 2> scroll;
};
[[nodiscard]] FollowStep follow_step(const View& view, const dunavrel_core::GameState& game,
                                     uint64_t p, float dt, float step);

// Letterbox bar `index` as x0, x1, y0, y1 in world units (0 left, 1 right, 2 above, else below).
[[nodiscard]] std::array<float, 4> letterbox_rect(uint64_t index, const View& view,
                                                  std::array<uint32_t, 2> canvas,
                                                  std::array<float, 2> origin);

}  // namespace dunavrel_client::camera
