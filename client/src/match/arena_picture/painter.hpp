// The arena picture painter: the simulated match start of a key and everything it stamps, in
// order, before a single page is decoded.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/src/match/arena_picture/canvas.hpp"

namespace dunavrel_client::arena_picture {

// A picture ready to paint: its window, background tint, stamps in drawing order and lights.
struct PicturePlan {
    int32_t origin_x = 0;  // world pixels of the canvas's top-left corner
    int32_t origin_y = 0;
    Rgb cave_tint;  // linear
    std::vector<SpriteStamp> stamps;
    std::vector<PictureLight> lights;
    LightingPreset preset;
    float arena_w = 0;  // world pixels
    float arena_h = 0;
};

// An entry of the depth list: what stands on the arena, drawn from the top row down, cells
// before miners before cages before their lamps on the same row.
struct DepthEntry {
    int32_t sort_y = 0;  // world pixels
    uint8_t layer = 0;   // 0 cells and carts, 1 miners, 2 cages, 3 cage lamps
    SpriteStamp stamp;
};
// Sorts by row, then layer, keeping the order of equal entries.
void sort_depth(std::vector<DepthEntry>& entries);

// The window's first cell (column, row) of a match: around the first player in battle royale,
// else the arena centred.
struct Window {
    int32_t x = 0, y = 0;
    friend bool operator==(const Window&, const Window&) = default;
};
[[nodiscard]] Window picture_window(const dunavrel_core::GameState& game);

// The match the picture shows (seed 7), with the random map's question mark.
[[nodiscard]] dunavrel_core::GameState picture_match(
    const ArenaPictureKey& key, std::shared_ptr<const dunavrel_core::CustomMap> custom);

[[nodiscard]] PicturePlan plan_arena_picture(
    const ArenaPictureKey& key, std::shared_ptr<const dunavrel_core::CustomMap> custom);

// Paints a plan: the background from the cave texture, the stamps, the light, the output.
[[nodiscard]] dunavrel_engine::render::Image paint_picture_plan(const PicturePlan& plan,
                                                                PageSource& pages,
                                                                const PageImage& cave);

// The pages a plan's stamps fall on, ascending.
[[nodiscard]] std::vector<uint32_t> plan_pages(const PicturePlan& plan);

}  // namespace dunavrel_client::arena_picture
