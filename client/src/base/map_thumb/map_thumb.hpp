// The small pixel pictures of maps the menus show, three pixels a cell in the colours of the
// map's scenery theme: the nine built-in arenas and the question mark of a random map, made once
// at start-up, and each custom map's, painted the first time it is asked for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "core/src/state/map_records.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_core {
class CustomMapSet;
}  // namespace dunavrel_core

namespace dunavrel_client::map_thumb {

namespace render = dunavrel_engine::render;
using ImageHandle = render::Handle<render::Image>;

inline constexpr uint32_t THUMB_CELL_PX = 3;
// A built-in arena's picture (15 x 13 cells), also the question mark's and the framed node's.
inline constexpr uint32_t THUMB_WIDTH = 45;
inline constexpr uint32_t THUMB_HEIGHT = 39;

// A picture still to be painted: a layout in its theme's colours, or the question mark.
struct ThumbJob {
    ImageHandle handle;
    const dunavrel_core::Layout* layout = nullptr;  // none: the question mark
    uint8_t theme = 255;
};

// The custom maps' pictures, under one lock: the handle of each map painted so far and the
// pictures painted but not yet in the image store.
struct CustomThumbs {
    std::mutex mutex;
    std::map<std::array<uint8_t, 16>, ImageHandle> handles;
    std::vector<std::pair<ImageHandle, render::Image>> unstored;
};

// A resource, made when the plugin is built. The built-in pictures' handles are valid from
// then on; their pixels are painted off the main thread and stored by the first frame.
struct MapThumbs {
    ImageHandle random;                      // the question mark
    std::map<uint8_t, ImageHandle> builtin;  // arena index 0-8
    std::shared_ptr<CustomThumbs> custom = std::make_shared<CustomThumbs>();
    // Reserves the custom pictures' handles from shared access; none without an image store.
    std::optional<render::HandleProvider<render::Image>> asset_server;
    // The built-in pictures and the question mark until the painter takes them.
    std::vector<ThumbJob> builtin_jobs;
};

// The pixels of a layout, RGBA rows from the top, in the palette row of the theme byte.
[[nodiscard]] std::vector<uint8_t> map_thumb_pixels(const dunavrel_core::Layout& layout,
                                                    uint8_t theme);
// The question mark, 45 x 39 pixels.
[[nodiscard]] std::vector<uint8_t> question_mark_pixels();
// The finished picture of a job.
[[nodiscard]] render::Image paint_thumb_job(const ThumbJob& job);

// Reserves the handles of the nine built-in arenas and the question mark and lists them to be
// painted; takes the world's image store (made when missing).
[[nodiscard]] MapThumbs paint_builtin_map_thumbs(dunavrel_engine::World& world);

// The picture of a map. A custom map that `known_maps` does not hold yet shows the question mark,
// and is painted the first time it is asked for once it is known; a built-in index past the nine
// shows the question mark too.
[[nodiscard]] ImageHandle map_thumb_image(const MapThumbs& thumbs,
                                          const dunavrel_core::MapChoice& key,
                                          const dunavrel_core::CustomMapSet& known_maps);

// The picture of built-in arena `arena` (the question mark past the nine); none without the
// thumbnails.
[[nodiscard]] std::optional<ImageHandle> builtin_map_thumb(const MapThumbs* thumbs,
                                                           dunavrel_core::ArenaIndex arena);

// Moves the custom pictures painted since the last call into the image store; gives how many.
size_t store_custom_map_thumbs(const MapThumbs& thumbs, render::Assets<render::Image>& images);

// Spawns under `parent` the framed picture of a map: a node padded 4 px holding the frame and
// the picture, 45 x 39 px whatever the map's size.
dunavrel_engine::EntityCommands spawn_map_thumb_node(dunavrel_engine::ChildCommands& parent,
                                                     const assets::GameAssets& game_assets,
                                                     const MapThumbs& thumbs,
                                                     const dunavrel_core::MapChoice& key,
                                                     const dunavrel_core::CustomMapSet& known_maps);

// Makes `MapThumbs` with `paint_builtin_map_thumbs` unless it exists; registers nothing else.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::map_thumb
