// Where the HUD frame and the player cards stand on the canvas: the arena picture's edges, the
// side and row of each card, and its place in the side, narrow and touch layouts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/src/state/game.hpp"

namespace dunavrel_client::hud {

// One arena cell is this many UI units; the arena picture is 24 units taller than its rows.
inline constexpr float CELL_UNITS = 16.0f;
inline constexpr float ARENA_EXTRA_HEIGHT = 24.0f;

// What the layout is computed from.
struct CanvasInputs {
    uint32_t width = 480;  // canvas, UI units
    uint32_t height = 270;
    uint32_t cols = 15;  // visible arena cells
    uint32_t rows = 13;
    bool touch = false;  // on-screen touch controls
    bool royale_view = false;
};

// The arena picture on the canvas.
struct ArenaEdges {
    float aw = 0.0f, ah = 0.0f;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool narrow = false;  // no room for a 104-unit card beside the arena
    float portrait_card_width = 0.0f;
    float landscape_card_width = 0.0f;
};
[[nodiscard]] ArenaEdges arena_edges(const CanvasInputs& in);

struct CardSide {
    bool right = false;
    bool bottom = false;
    friend bool operator==(const CardSide&, const CardSide&) = default;
};
// By slot in a campaign level; by the slot's spawn cell ((1, 1) without one) elsewhere.
[[nodiscard]] CardSide card_side(const dunavrel_core::GameState& game, std::size_t slot);

struct CardPlace {
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f, padding = 0.0f;
    friend bool operator==(const CardPlace&, const CardPlace&) = default;
};
[[nodiscard]] CardPlace card_place(const CanvasInputs& in, const ArenaEdges& edges, CardSide side);

// The side layout: no touch controls and room beside the arena. Only there are the cards tall
// enough for their power rows (the power panel beside the arena stays hidden in every layout).
[[nodiscard]] inline bool side_layout(const CanvasInputs& in, const ArenaEdges& edges) {
    return !in.touch && !edges.narrow;
}

}  // namespace dunavrel_client::hud
