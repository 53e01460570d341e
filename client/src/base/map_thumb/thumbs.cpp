// Painting the thumbnails and looking them up by map.
#include <algorithm>

#include "client/src/base/map_thumb/inputs.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/map_thumb/palette.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::map_thumb {

namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using core::LayoutKind;

namespace {

// Gives a cell its colour: floor-like kinds come from the theme's row, while spawns and features
// look the same in every theme.
Rgb thumb_cell_colour(core::LayoutCell cell, const PaletteRow& row) {
    switch (cell.kind) {
        case LayoutKind::Wall:
            return row.wall;
        case LayoutKind::Random:
            return row.random;
        case LayoutKind::Crate:
            return row.crate;
        case LayoutKind::Spawn:
            // A spawn parameter above 3 takes entry 3, so the index cannot run past that entry
            // whatever the layout holds.
            return SPAWN_COLOURS[std::min<uint8_t>(cell.param, 3)];
        default:
            break;
    }
    const auto k = static_cast<uint8_t>(cell.kind);
    const auto first = static_cast<uint8_t>(LayoutKind::Barrel);
    // The kinds from Barrel on are looked up by their distance from Barrel, so FEATURE_COLOURS has
    // to keep the order of the enumeration. Testing against `first` before subtracting keeps the
    // index from going negative.
    if (k >= first && k < first + FEATURE_COLOURS.size()) return FEATURE_COLOURS[k - first];
    return row.floor;  // free floor and the campaign's kinds
}

// The pixels must hold width x height x 4 bytes, as the format reads four bytes a pixel.
render::Image thumb_image(uint32_t width, uint32_t height, std::vector<uint8_t> pixels) {
    render::Image image;
    image.width = width;
    image.height = height;
    image.format = render::ImageFormat::Rgba8Srgb;
    // The pictures are drawn a few times their size: crisp cells, not a blur.
    image.sampler = render::Sampler::nearest();
    image.data = std::move(pixels);
    return image;
}

}  // namespace

// Walks the picture pixel by pixel and finds each one's cell by dividing by THUMB_CELL_PX, so a
// cell becomes a 3 x 3 block. A 15 x 13 layout gives 45 x 39 pixels, 7020 bytes.
std::vector<uint8_t> map_thumb_pixels(const core::Layout& layout, uint8_t theme) {
    // A negative size counts as 0 and gives an empty picture; cast unclamped, it would turn into a
    // huge unsigned one.
    const auto w = static_cast<uint32_t>(std::max(layout.width, 0));
    const auto h = static_cast<uint32_t>(std::max(layout.height, 0));
    // The sum is cut back to a byte, so theme 255 wraps to row 0, the default look, and theme 0
    // takes row 1. The modulo brings a theme beyond the palette back into range.
    const PaletteRow& row = THUMB_PALETTE[static_cast<uint8_t>(theme + 1) % THUMB_PALETTE.size()];
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(w) * h * THUMB_CELL_PX * THUMB_CELL_PX * 4);
    for (uint32_t t = 0; t < h * THUMB_CELL_PX; ++t)
        for (uint32_t i = 0; i < w * THUMB_CELL_PX; ++i) {
            // Pixel row 4, column 7 of a layout 15 cells wide falls in cell row 1, column 2: index
            // 1 x 15 + 2 = 17.
            const size_t index = static_cast<size_t>(t / THUMB_CELL_PX) * w + i / THUMB_CELL_PX;
            // A layout whose cell list is short shows walls where cells are missing.
            const core::LayoutCell cell =
                index < layout.cells.size() ? layout.cells[index] : core::LayoutCell{};
            const Rgb c = thumb_cell_colour(cell, row);
            pixels.insert(pixels.end(), {c[0], c[1], c[2], 255});
        }
    return pixels;
}

// The glyph is 5 x 7 dots of 3 pixels, 15 x 21 in all, and starts at (15, 9), which centres it in
// 45 x 39. Changing the dot or the thumbnail size means working out both offsets again.
std::vector<uint8_t> question_mark_pixels() {
    constexpr uint32_t BORDER = 3, GLYPH_LEFT = 15, GLYPH_TOP = 9, DOT = 3;
    const PaletteRow& row = THUMB_PALETTE[0];
    std::vector<uint8_t> pixels;
    pixels.reserve(THUMB_WIDTH * THUMB_HEIGHT * 4);
    for (uint32_t y = 0; y < THUMB_HEIGHT; ++y)
        for (uint32_t x = 0; x < THUMB_WIDTH; ++x) {
            const bool border =
                x < BORDER || y < BORDER || x >= THUMB_WIDTH - BORDER || y >= THUMB_HEIGHT - BORDER;
            Rgb c = border ? row.wall : row.floor;
            if (x >= GLYPH_LEFT && y >= GLYPH_TOP && x < GLYPH_LEFT + 5 * DOT &&
                y < GLYPH_TOP + 7 * DOT) {
                const uint32_t dot_x = (x - GLYPH_LEFT) / DOT, dot_y = (y - GLYPH_TOP) / DOT;
                // Bit 4 of a QUESTION_DOTS row is its leftmost dot: at x = 18, dot_x is 1 and bit
                // 3 is read.
                if ((QUESTION_DOTS[dot_y] >> (4 - dot_x)) & 1u) c = QUESTION_GLYPH;
            }
            pixels.insert(pixels.end(), {c[0], c[1], c[2], 255});
        }
    return pixels;
}

// Works from the job alone, without the image store, which is what lets a job be painted away from
// the main thread. The job's layout must still be alive when this runs.
render::Image paint_thumb_job(const ThumbJob& job) {
    if (job.layout == nullptr)
        return thumb_image(THUMB_WIDTH, THUMB_HEIGHT, question_mark_pixels());
    // Clamps like `map_thumb_pixels`, so that the stated size and the length of the pixel data
    // agree for a negative size too.
    const auto side = [](int32_t cells) {
        return static_cast<uint32_t>(std::max(cells, 0)) * THUMB_CELL_PX;
    };
    return thumb_image(side(job.layout->width), side(job.layout->height),
                       map_thumb_pixels(*job.layout, job.theme));
}

MapThumbs paint_builtin_map_thumbs(dunavrel_engine::World& world) {
    // An image store that already exists is kept, along with the images in it.
    if (!world.contains_resource<render::Assets<render::Image>>())
        world.insert_resource(render::Assets<render::Image>{});
    auto& images = world.resource_mut<render::Assets<render::Image>>().bypass();
    MapThumbs thumbs;
    thumbs.asset_server = images.provider();
    // The jobs hold pointers into this list, so it has to stay in place until they are painted.
    const auto& arenas = core::builtin_arenas();
    // The theme written here and the + 1 in `map_thumb_pixels` cancel out: arena 0 gets 255 and
    // palette row 0, arena 3 gets 2 and row 3.
    for (size_t i = 0; i < arenas.size(); ++i) {
        const ImageHandle handle = images.reserve();
        thumbs.builtin.emplace(static_cast<uint8_t>(i), handle);
        // Arena i wears theme i - 1: Galeria (0) the default look.
        thumbs.builtin_jobs.push_back(
            {handle, &arenas[i].layout, static_cast<uint8_t>(static_cast<uint8_t>(i) - 1)});
    }
    thumbs.random = images.reserve();
    // The null layout is what makes this job the question mark; its theme is not read.
    thumbs.builtin_jobs.push_back({thumbs.random, nullptr, 255});
    return thumbs;
}

namespace {

ImageHandle builtin_image(const MapThumbs& thumbs, core::ArenaIndex arena) {
    const auto found = thumbs.builtin.find(static_cast<uint8_t>(arena));
    return found != thumbs.builtin.end() ? found->second : thumbs.random;
}

}  // namespace

std::optional<ImageHandle> builtin_map_thumb(const MapThumbs* thumbs, core::ArenaIndex arena) {
    if (thumbs == nullptr) return std::nullopt;
    return builtin_image(*thumbs, arena);
}

// The thumbnails are const here, yet a custom map's first request changes the shared CustomThumbs
// behind the pointer, so that part runs under its lock.
ImageHandle map_thumb_image(const MapThumbs& thumbs, const core::MapChoice& key,
                            const core::CustomMapSet& known_maps) {
    switch (key.tag) {
        case core::MapChoiceTag::Fixed:
            return builtin_image(thumbs, key.builtin);
        case core::MapChoiceTag::Random:
            return thumbs.random;
        case core::MapChoiceTag::Custom:
            break;
    }
    CustomThumbs& custom = *thumbs.custom;
    // Held from the lookup to the last insertion, so two callers asking for the same new map
    // cannot both paint it.
    const std::lock_guard lock(custom.mutex);
    // Looked up before `known_maps`, so a map painted once keeps its picture even if that set no
    // longer holds it.
    if (const auto found = custom.handles.find(key.custom.bytes); found != custom.handles.end())
        return found->second;
    const core::CustomMap* map = known_maps.find(key.custom);
    // Nothing is recorded for the question mark given here, so a later call tries again and can
    // find the map.
    if (map == nullptr || !thumbs.asset_server) return thumbs.random;
    const ImageHandle handle = thumbs.asset_server->reserve();
    // The pixels wait here until `store_custom_map_thumbs` runs; the handle is given out before
    // the image store has its picture.
    custom.unstored.emplace_back(handle, paint_thumb_job({handle, &map->layout, map->theme}));
    custom.handles.emplace(key.custom.bytes, handle);
    return handle;
}

size_t store_custom_map_thumbs(const MapThumbs& thumbs, render::Assets<render::Image>& images) {
    std::vector<std::pair<ImageHandle, render::Image>> painted;
    {
        // The lock covers just the swap, which takes the whole list and leaves an empty one
        // behind. Callers asking for thumbnails do not wait for the insertions below.
        const std::lock_guard lock(thumbs.custom->mutex);
        painted.swap(thumbs.custom->unstored);
    }
    for (auto& [handle, image] : painted)
        if (const auto stored = images.insert_at(handle, std::move(image)); !stored)
            dunavrel_engine::logger("dunavrel_client::map_thumb")
                ->warn("miniatura do mapa: {}", stored.error());
    // Counts the pictures taken from the list, including those the store refused.
    return painted.size();
}

dunavrel_engine::EntityCommands spawn_map_thumb_node(dunavrel_engine::ChildCommands& parent,
                                                     const assets::GameAssets& game_assets,
                                                     const MapThumbs& thumbs,
                                                     const core::MapChoice& key,
                                                     const core::CustomMapSet& known_maps) {
    ui::Node holder;
    holder.padding = ui::UiRect::all(ui::Val::px(4.0f));
    auto node = parent.spawn(holder, ui::Pickable::ignore());
    node.with_children([&](dunavrel_engine::ChildCommands& inside) {
        assets::AtlasIconNode frame = assets::atlas_icon_node(game_assets, inputs::THUMB_FRAME,
                                                              render::LinearColor::white(), 4.0f);
        inside.spawn(frame.node, frame.z_index, frame.pickable, std::move(frame.image));
        ui::Node picture;
        picture.width = ui::Val::px(static_cast<float>(THUMB_WIDTH));
        picture.height = ui::Val::px(static_cast<float>(THUMB_HEIGHT));
        // The handle is looked up once, at spawning: a node made while its custom map is unknown
        // gets the question mark's handle, and nothing here exchanges it later.
        inside.spawn(picture, ui::ImageNode::from(map_thumb_image(thumbs, key, known_maps)),
                     ui::Pickable::ignore());
    });
    return node;
}

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    // An existing MapThumbs is left alone, so adding the plugin again does not reserve a second
    // set of handles.
    if (!world.contains_resource<MapThumbs>()) app.insert_resource(paint_builtin_map_thumbs(world));
}

}  // namespace dunavrel_client::map_thumb
