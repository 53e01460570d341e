// What the world marks show, free of the world: where a player's marks stand, the bars' fills,
// who gets an ally mark and the "you" marker, the next zone's dashes and the edge arrows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/match/br_world/inputs.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::br_world {

using dunavrel_engine::render::LinearColor;
using inputs::ViewRect;

inline constexpr uint16_t BREATH_FULL = 7200;
inline constexpr float BREATH_LIFT = 24.0f;
inline constexpr float BLEED_LIFT = 29.0f;
inline constexpr float RESCUE_LIFT = 34.0f;
inline constexpr float MARK_LIFT = 28.0f;
inline constexpr float DOWNED_MARK_LIFT = 40.0f;

inline constexpr float Z_DASH = 21.3f;
inline constexpr float Z_BAR = 21.5f;  // the bars' frames and the "you" marker
inline constexpr float Z_FILL = 21.51f;
inline constexpr float Z_ALLY_BACK = 21.52f;
inline constexpr float Z_ALLY_MARK = 21.53f;
inline constexpr float Z_ARROW = 21.8f;

// The match is a battle royale (it carries the zone data).
[[nodiscard]] const dunavrel_core::BattleRoyaleState* royale_of(
    const dunavrel_core::GameState& game);

// A player's world point (y up), when the slot names a player who is alive and placed.
struct WorldPoint {
    float x = 0.0f;
    float y = 0.0f;
};
[[nodiscard]] std::optional<WorldPoint> standing_player(const dunavrel_core::GameState& game,
                                                        uint64_t slot);

// The marks' rise and fall: 1 pixel for every other 20 steps.
[[nodiscard]] float bob(uint32_t steps);
// How high a mark over a player floats: higher while downed, clear of the bars.
[[nodiscard]] float mark_lift(const dunavrel_core::PlayerState& p);

// A bar's fill: its width in pixels and its colour.
struct Fill {
    float width = 10.0f;
    LinearColor colour;
};
[[nodiscard]] Fill breath_fill(uint16_t breath);
[[nodiscard]] Fill bleed_fill(uint16_t bleed_ticks);
[[nodiscard]] float rescue_width(uint16_t rescue_ticks);
// The x of a fill's centre drawn from the bar's left edge.
[[nodiscard]] inline float fill_x(float player_x, float width) {
    return player_x - 5.0f + width / 2.0f;
}

// Whether the breath bars show in this match: a battle royale, or a level with an escape front.
[[nodiscard]] bool breath_bars_on(const dunavrel_core::GameState& game);
// The breath bar of a slot shows.
[[nodiscard]] bool breath_shown(const dunavrel_core::GameState& game, uint64_t slot, bool bars_on);
// The bleed-out bar of a slot shows (downed, alive, placed), and its rescue bar.
[[nodiscard]] bool bleed_shown(const dunavrel_core::GameState& game, uint64_t slot);
[[nodiscard]] bool rescue_shown(const dunavrel_core::GameState& game, uint64_t slot);
// The ally mark of a slot shows over the viewed player's teammate.
[[nodiscard]] bool ally_shown(const dunavrel_core::GameState& game, uint64_t slot, uint64_t viewed);
// The team colour of a slot (sRGB).
[[nodiscard]] LinearColor team_colour(uint8_t team);
// The local player the "you" marker stands over: the seat online, slot 0 with a human here.
[[nodiscard]] std::optional<uint64_t> local_player(const session::Match& match);

// One dash of the next zone: its centre and size in world pixels.
struct Dash {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    friend bool operator==(const Dash&, const Dash&) = default;
};
// A cell lies at least partly in the view.
[[nodiscard]] bool cell_in_view(int32_t col, int32_t row, const ViewRect& view);
// The dashes of a zone rectangle's cells in view: top and bottom per column, then left and right
// per row.
[[nodiscard]] std::vector<Dash> zone_dashes(const dunavrel_core::ZoneRect& zone,
                                            const ViewRect& view);
// The dashes of the match's next zone, none while none is announced or outside a battle royale.
[[nodiscard]] std::vector<Dash> next_zone_dashes(const dunavrel_core::GameState& game,
                                                 const ViewRect& view);
// The dashes' alpha at a real-time second: 0.55 to 0.9 and back every π/3 s.
[[nodiscard]] float dash_alpha(float secs);

// The cells wholly in view, first and last of each axis.
struct VisibleCells {
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
[[nodiscard]] VisibleCells visible_cells(const ViewRect& view);

// One edge arrow: the cell it sits on and the way the dynamite travels (0 up, 1 down, 2 left,
// 3 right).
struct ArrowAt {
    int32_t col = 0;
    int32_t row = 0;
    uint8_t heading = 0;
    friend bool operator==(const ArrowAt&, const ArrowAt&) = default;
};
// The heading of a stick sliding or flying; none while it lies, is held or rides.
[[nodiscard]] std::optional<uint8_t> dynamite_heading(const dunavrel_core::Dynamite& d);
// The arrows toward dynamite coming into the view from up to six cells past its edge, toward the
// viewed player's side; none outside a battle royale.
[[nodiscard]] std::vector<ArrowAt> edge_arrows(const dunavrel_core::GameState& game,
                                               uint64_t viewed, const ViewRect& view);
// The arrows blink together: six steps on, six off.
[[nodiscard]] bool arrows_lit(uint32_t steps);
// The turn of sprite 107, which points toward +x, for a heading.
[[nodiscard]] float heading_rotation(uint8_t heading);

}  // namespace dunavrel_client::br_world
