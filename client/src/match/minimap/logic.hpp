// What the minimap shows, free of the world: the cell states it remembers, the panels' scales,
// the picture's colours cell by cell and its outlines, the noise pings kept and the markers and
// name labels laid over the panels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/match/minimap/inputs.hpp"
#include "client/src/match/minimap/minimap.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::minimap {

using dunavrel_engine::render::LinearColor;
using inputs::ViewRect;

inline constexpr uint8_t CELL_ALPHA = 235;
inline constexpr float PING_LIFE = 2.0f;  // seconds
inline constexpr int32_t HEARING = 30;    // cells
inline constexpr float SMALL_SIDE = 64.0f;

// The battle royale's state of the match, none in any other mode.
[[nodiscard]] const dunavrel_core::BattleRoyaleState* royale_of(
    const dunavrel_core::GameState& game);

// The state a cell kind is remembered as.
[[nodiscard]] CellSeen seen_state(uint8_t kind);

// The pixels a cell takes on the small panel (64 over the longer side, at least 1) and on the
// large one (what fits in the view less a margin, at least 1).
[[nodiscard]] int32_t small_scale(int32_t width, int32_t height);
[[nodiscard]] int32_t large_scale(int32_t width, int32_t height, const ViewRect& view);

// The view's top-left cell, each coordinate floored and saturated (not a number gives 0).
[[nodiscard]] std::array<int32_t, 2> view_cell(const ViewRect& view);

// Writes the state of every arena cell in the view into `map.cells`, and the match's step.
// Cells outside the arena or past the map's own size are left alone; so is everything when the
// step counter went back (a new match, which the panel rebuilds for).
void mark_visible_cells(MiniMap& map, const dunavrel_core::GameState& game, const ViewRect& view);

// The whole picture of `map`: each cell by its theme, state and lit rooms, tinted outside the
// zone, then the zone, the next zone and the view outlined. `pixels` holds width x height x 4
// bytes; a shorter buffer paints nothing.
void paint_picture(std::span<uint8_t> pixels, const MiniMap& map,
                   const dunavrel_core::GameState& game, const inputs::BrRegions& regions,
                   const ViewRect& view);

// Keeps the pings younger than two seconds at `now` and adds the explosions of `events` within
// 30 cells of the viewed player, unless a ping within 3 cells was heard less than half a second
// before.
void record_noise(std::vector<NoisePing>& pings, const dunavrel_core::GameState& game,
                  uint64_t viewed, std::span<const dunavrel_core::GameEvent> events, float now);

// One marker over a panel.
struct MinimapMarker {
    uint8_t shape = 0;  // 0 a square, 1 a diamond (a teammate, with a name label)
    uint64_t player = 0;
    int32_t x = 0;
    int32_t y = 0;
    LinearColor fill;
    std::optional<LinearColor> outline;
    float size = 0.0f;
};
// The markers of a panel at `scale`, drawn in order: pings, enemies, teammates, the viewed
// player. None outside a battle royale.
[[nodiscard]] std::vector<MinimapMarker> minimap_markers(const dunavrel_core::GameState& game,
                                                         uint64_t viewed,
                                                         std::span<const NoisePing> pings,
                                                         float scale, float now);

// A marker node's place and side in panel pixels.
struct MarkerBox {
    float left = 0.0f;
    float top = 0.0f;
    float side = 0.0f;
};
[[nodiscard]] MarkerBox marker_box(const MinimapMarker& m, float scale);

// The name labels' places of the diamonds, in marker order, pushed down 8 while they overlap an
// earlier one.
struct LabelAt {
    uint64_t player = 0;
    float x = 0.0f;
    float y = 0.0f;
};
[[nodiscard]] std::vector<LabelAt> label_places(std::span<const MinimapMarker> markers,
                                                float scale);

// The colour a player's marker and label take (sRGB).
[[nodiscard]] LinearColor player_colour(const dunavrel_core::GameState& game, uint64_t player);

}  // namespace dunavrel_client::minimap
