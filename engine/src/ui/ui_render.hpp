// Drawing UI nodes: each visible node becomes a few meshes with the UI material, on the UI
// render layer, rebuilt only when what they show changed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/src/app/app.hpp"

namespace dunavrel_engine::ui {

// Marks the camera that draws the UI layer over everything else.
struct UiCamera {};

// Spawns a window camera that sees only the UI layer, draws after every camera of a lower
// `order` and clears nothing; its projection follows `UiScale`.
Entity spawn_ui_camera(World& world, int32_t order = 1000);

// A resource: the draw entities of each node and a count of rebuilds (a steady frame adds none).
struct UiDrawState {
    bool dirty = true;
    uint64_t rebuilds = 0;
    uint64_t last_layout_run = UINT64_MAX;
    uint64_t removals_seen = 0;  // the drawn components' storages' removals at the last look
    std::unordered_map<uint64_t, std::vector<Entity>> draws;  // by node entity bits
};

// PostUpdate, after layout: rebuilds the meshes of the UI when a node's place, look, text or
// image changed; writes only what differs.
void ui_draw(SystemCtx& ctx);

// Adds the material, the state and `ui_draw` when the render plugin is present.
void ui_render_setup(App& app);

}  // namespace dunavrel_engine::ui
