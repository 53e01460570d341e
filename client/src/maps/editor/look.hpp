// The tile lookup of the edited map and the cell looks of its scene: the theme's sprites, the
// family of a tile, the miners' tints and the tinted rectangles of the marks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::editor {

// The tile the editor shows at a cell: the overlay's, else the grid's ("#" outside it), a
// sampled "." shown as "b".
[[nodiscard]] char32_t editor_tile_at(const EditorDocument& doc, int32_t x, int32_t y);

using SpriteIndex = uint32_t;

// The sprites of one theme that the cell looks pick from.
struct ThemeSprites {
    std::optional<SpriteIndex> themed_floor;
    SpriteIndex floor = 0;        // four plain floor variants from here
    SpriteIndex border_wall = 0;  // three border wall variants from here
    SpriteIndex wall = 0;
    SpriteIndex wall_alt = 0;
    SpriteIndex crate = 0;
    SpriteIndex crate_alt = 0;
    SpriteIndex extra = 0;
};

struct CellLook {
    std::optional<SpriteIndex> over;
    SpriteIndex floor = 0;
    dunavrel_engine::render::LinearColor floor_tint = dunavrel_engine::render::LinearColor::white();
    dunavrel_engine::render::LinearColor over_tint = dunavrel_engine::render::LinearColor::white();
    bool flip_x = false;
    bool flip_y = false;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The family a tile belongs to: the four arrows stand for '>', the four vents for 'n', every
// other character for itself.
[[nodiscard]] char32_t tile_family(char32_t c);

[[nodiscard]] CellLook editor_cell_look(const EditorDocument& doc, uint32_t width, uint32_t height,
                                        uint32_t col, uint32_t row, const ThemeSprites& sprites);
// The sprite a prop tile shows over the floor (a barrel, a crystal, a lever, a cart, ...); none
// for the other tiles.
[[nodiscard]] std::optional<SpriteIndex> prop_sprite(char32_t c);
// The miner standing on spawn '1' to '4', in a light wash of that player's colour.
[[nodiscard]] dunavrel_engine::render::LinearColor spawn_miner_tint(char32_t spawn);

struct TintedRect {
    dunavrel_engine::render::LinearColor colour;
    ScreenRect rect;
    friend bool operator==(const TintedRect&, const TintedRect&) = default;
};

// Appends the four strips of the rectangle's outline.
void push_rect_outline(const ScreenRect& rect, dunavrel_engine::render::LinearColor colour,
                       std::vector<TintedRect>& list, float thickness);

}  // namespace dunavrel_client::editor
