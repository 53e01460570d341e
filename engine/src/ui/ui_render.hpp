// Drawing UI nodes: each visible node becomes a few meshes with the UI material, on the UI
// render layer, rebuilt only when what they show changed.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_engine::ui {

// Marks the camera that draws the UI layer over everything else.
struct UiCamera {};

// Spawns a window camera that sees only the UI layer, draws after every camera of a lower
// `order` and clears nothing; its projection follows `UiScale`.
Entity spawn_ui_camera(World& world, int32_t order = 1000);

// A resource: the draw entities of each node and counts of rebuilds (a steady frame adds none):
// `rebuilds` counts the frames that built any node again, `whole_rebuilds` those that built
// every node, `nodes_built` the nodes built in all.
struct UiDrawState {
    bool dirty = true;
    uint64_t rebuilds = 0;
    uint64_t whole_rebuilds = 0;
    uint64_t nodes_built = 0;
    uint64_t removals_seen = 0;  // the drawn components' storages' removals at the last look
    uint64_t font_changes = UINT64_MAX;    // the font assets' change count at the last build
    uint64_t layout_changes = UINT64_MAX;  // the atlas layouts' change count at the last build
    // The glyph pages the texts were built with and their heights then: a page that grew moves
    // every glyph's texture coordinates, so every text is built again.
    std::vector<std::pair<render::Handle<render::Image>, uint32_t>> glyph_pages;
    std::unordered_map<uint64_t, std::vector<Entity>> draws;  // by node entity bits
    // The boxes (x, y, width, height) of the nodes with a transform when last built, by node
    // entity bits: a transform turns about its node's box, so a new box moves what lies under.
    std::unordered_map<uint64_t, std::array<float, 4>> turning_boxes;
    // A node drawn into a picture of its own (`UiPicture`): the picture, the camera drawing its
    // nodes there, their render layer, the area the picture holds (x, y, width, height in UI
    // pixels, from and to whole physical pixels, the first an even one) and the part of it
    // shown (the node's box and the margin); by node entity bits.
    struct Picture {
        Entity camera;
        render::Handle<render::Image> image;
        uint32_t layer = 0;
        std::array<float, 4> area{};
        std::array<float, 4> shown{};
    };
    std::unordered_map<uint64_t, Picture> pictures;
};

// PostUpdate, after layout: builds again the meshes of the nodes whose place, look, text or
// image changed (and of everything under a node whose transform changed, down to the nodes
// drawn into a picture of their own, whose picture moves instead); every node when a node or
// one of its drawn components went, a picture came or went, the surface or the fonts changed,
// or asked by `dirty`. Writes only what differs.
void ui_draw(SystemCtx& ctx);

// Adds the material, the state and `ui_draw` when the render plugin is present.
void ui_render_setup(App& app);

}  // namespace dunavrel_engine::ui
