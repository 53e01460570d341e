// The level pictures: the colour rule of a cell and the cache of one picture per level id.
#include <algorithm>

#include "client/src/campaign/campaign_map/inputs.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/src/state/arena.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace render = dunavrel_engine::render;
using Rgb = std::array<uint8_t, 3>;
using K = core::LayoutKind;

// Paints a level as a tiny picture, one flat square per cell, and keeps the result per level id. A
// cache miss checks the record's size, builds the game grid, marks the cells with enemies and then
// colours pixel by pixel by a fixed order of precedence. A record that does not add up gives a
// plain picture in the broken colour, which is cached like the others, so its error is not logged
// again on each request.
constexpr Rgb ENEMY = {236, 76, 76};
constexpr Rgb WALL = {120, 116, 146};
constexpr Rgb CRATE = {158, 108, 62};

// The kinds drawn over whatever the game cell holds.
std::optional<Rgb> marker_colour(K kind) {
    switch (kind) {
        case K::Spawn:
            return Rgb{255, 214, 82};
        case K::Exit:
            return Rgb{110, 240, 150};
        case K::Switch:
            return Rgb{120, 200, 255};
        case K::Door:
            return Rgb{196, 200, 216};
        default:
            return std::nullopt;
    }
}

// The kinds drawn where the game cell is neither a wall nor a crate.
std::optional<Rgb> feature_colour(K kind) {
    switch (kind) {
        case K::Barrel:
            return Rgb{232, 112, 40};
        case K::Crystal:
            return Rgb{110, 225, 255};
        case K::Belt:
            return Rgb{204, 190, 64};
        case K::Lever:
            return Rgb{238, 70, 100};
        case K::Prop:
            return Rgb{240, 214, 150};
        case K::Rail:
            return Rgb{122, 134, 156};
        case K::Station:
            return Rgb{232, 238, 248};
        case K::Water:
            return Rgb{64, 136, 232};
        case K::Vent:
            return Rgb{120, 240, 210};
        case K::Cage:
            return Rgb{196, 140, 240};
        default:
            return std::nullopt;
    }
}

// The order of the tests is the precedence: an enemy on a door cell is red, a switch on a wall
// cell keeps the switch's blue, but a crystal in a crate cell shows as a crate.
Rgb cell_colour(bool enemy, core::LayoutCell layout, core::Cell game) {
    if (enemy) return ENEMY;
    if (const auto c = marker_colour(layout.kind)) return *c;
    if (game.kind() == core::CELL_WALL) return WALL;
    if (game.kind() == core::CELL_CRATE) return CRATE;
    if (const auto c = feature_colour(layout.kind)) return *c;
    return THUMB_FLOOR;
}

render::Image blank(int32_t w, int32_t h, Rgb colour) {
    // At least one cell and at most a large arena, whatever the record says.
    const auto side = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 1, 64)); };
    // A record of 0 by 200 cells becomes a picture of 1 by 64.
    return render::Image::filled(side(w) * THUMB_CELL_PX, side(h) * THUMB_CELL_PX,
                                 {colour[0], colour[1], colour[2], 255});
}

}  // namespace

render::Image level_thumbnail_image(const core::CampaignLevel& level) {
    const core::Layout& layout = level.layout;
    const int32_t w = layout.width, h = layout.height;
    // Every index below rests on this: 20 by 12 needs exactly 240 cells. The sides are bounded
    // before they are multiplied.
    const bool sized = w > 0 && h > 0 && w <= 64 && h <= 64 &&
                       layout.cells.size() == static_cast<std::size_t>(w) * h;
    if (!sized) {
        inputs::log()->error("fase {}: {} x {} células, mas a lista tem {}; sem miniatura",
                             level.id, w, h, layout.cells.size());
        return blank(w, h, THUMB_BROKEN);
    }
    const std::vector<core::Cell> grid = core::instantiate_level_grid(level, 1);
    // The colouring reads the layout and the grid with the same index, so their lengths must
    // match.
    if (grid.size() != layout.cells.size()) {
        inputs::log()->error("fase {}: a grade tem {} células em vez de {}; sem miniatura",
                             level.id, grid.size(), layout.cells.size());
        return blank(w, h, THUMB_BROKEN);
    }
    // Enemies that come only with more players or only on Hard are left out.
    std::vector<bool> enemy(grid.size(), false);
    // An actor placed outside the level is skipped, as its index would fall in another row or
    // beyond the list. Cells run row by row: in a level 20 wide, (3, 2) is number 43.
    for (const core::Actor& a : level.atores)
        if (a.min_players <= 1 && a.hard_only == 0 && a.cell.x >= 0 && a.cell.x < w &&
            a.cell.y >= 0 && a.cell.y < h)
            enemy[static_cast<std::size_t>(a.cell.y) * w + a.cell.x] = true;
    render::Image image;
    image.width = static_cast<uint32_t>(w) * THUMB_CELL_PX;
    image.height = static_cast<uint32_t>(h) * THUMB_CELL_PX;
    image.format = render::ImageFormat::Rgba8Srgb;
    image.sampler = render::Sampler::nearest();
    // Four bytes per pixel, appended in order, fill exactly this much, so the data always matches
    // width and height.
    image.data.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
    for (uint32_t py = 0; py < image.height; ++py) {
        for (uint32_t px = 0; px < image.width; ++px) {
            // Integer division maps a pixel back to its cell: the first THUMB_CELL_PX pixels of a
            // row belong to column 0, the next one starts column 1.
            const std::size_t i =
                (py / THUMB_CELL_PX) * static_cast<std::size_t>(w) + px / THUMB_CELL_PX;
            const Rgb c = cell_colour(enemy[i], layout.cells[i], grid[i]);
            image.data.insert(image.data.end(), {c[0], c[1], c[2], 255});
        }
    }
    return image;
}

render::Handle<render::Image> level_thumbnail(const core::CampaignLevel& level, Thumbs& thumbs,
                                              render::Assets<render::Image>& images) {
    // A hit returns without looking at the level again, so a record changed under the same id
    // keeps its old picture.
    if (const auto found = thumbs.by_level.find(level.id); found != thumbs.by_level.end())
        return found->second;
    render::Image image = level_thumbnail_image(level);
    // Set here too because the plain broken picture comes back without going through the
    // assignment above.
    image.sampler = render::Sampler::nearest();
    const render::Handle<render::Image> handle = images.add(std::move(image));
    thumbs.by_level.emplace(level.id, handle);
    return handle;
}

}  // namespace dunavrel_client::campaign_map
