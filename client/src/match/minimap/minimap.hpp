// The battle royale's map in the HUD: a picture of the whole arena, one pixel a cell, painted
// each frame from what the viewed player has seen (a fog of war), with the zone, the next zone
// and the view outlined; the noise pings of explosions heard; a small panel in the top-right
// corner with its "Tab: map" hint and a large one shown while the map control is held, each with
// markers of the pings, the enemies the radar gives away, the teammates and the viewed player,
// and the teammates' names on the large one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/src/state/mode_state.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/entity.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::minimap {

// What a cell was when last seen.
enum class CellSeen : uint8_t { Unseen = 0, Floor = 1, Object = 2, Solid = 3 };

// The minimap of the running battle royale; present only while one is shown.
struct MiniMap {
    std::vector<uint8_t> cells;  // `width` x `height` `CellSeen` bytes, row-major
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> image;
    int32_t width = 0;        // the arena's width when built: the picture's width in pixels
    int32_t height = 0;       // its height, the picture's height
    uint32_t match_step = 0;  // the match's step counter when last seen
};

// One explosion heard: its cell and the real-time second it was heard.
struct NoisePing {
    int32_t x = 0;
    int32_t y = 0;
    float time = 0.0f;
    friend bool operator==(const NoisePing&, const NoisePing&) = default;
};
struct Noise {
    std::vector<NoisePing> pings;  // in the order heard
};

// The three top-level nodes of the minimap under the HUD root: the small frame, the hint and
// the large band.
struct MapRoot {};
// A node showing the picture, with the markers and name labels spawned under it so far.
struct MapPanel {
    std::vector<dunavrel_engine::Entity> markers;
    std::vector<dunavrel_engine::Entity> labels;  // the large panel's only
    bool large = false;
};
// Present while the automation wants the large map open.
struct AutoshotMapMarker {};

// Draws a rectangle's outline (cells) into an RGBA picture, clockwise from the top-left corner;
// dashed, two positions on and two off. Positions outside the picture are skipped.
void draw_minimap_rect(std::span<uint8_t> pixels, int32_t width, int32_t height,
                       const dunavrel_core::ZoneRect& rect, uint32_t rgba, bool dashed);

// Update, after the camera's follow, while a match runs in `AppState::InMatch`; unordered.
void spawn_minimap_panel(dunavrel_engine::SystemCtx& ctx);
void update_minimap_visible_cells(dunavrel_engine::SystemCtx& ctx);
void record_minimap_noise(dunavrel_engine::SystemCtx& ctx);
void paint_minimap(dunavrel_engine::SystemCtx& ctx);
void update_minimap_panel(dunavrel_engine::SystemCtx& ctx);
// On leaving `AppState::InMatch`: the pings go and the minimap with them.
void reset_minimap(dunavrel_engine::SystemCtx& ctx);

// Registers `Noise`, the reset and the five systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::minimap
