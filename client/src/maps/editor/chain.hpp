// The editor's chain in Update while the editor state lasts, in this order: the frame's layout,
// the document's input, the hub's focus and the menu's scroll, the upkeep, the map pages fetched
// ahead, the scene and its overlay, the light and the camera, the panels, the focus rings and the
// magnifier (the systems the benchmarks run on their own are declared in editor.hpp). Then the
// systems on entering the editor state, and the one on leaving it.
#pragma once

#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor {

void layout_editor_frame(dunavrel_engine::SystemCtx& ctx);
void run_editor_document(dunavrel_engine::SystemCtx& ctx);
void keep_menu_selection_in_view(dunavrel_engine::SystemCtx& ctx);
void prefetch_map_details(dunavrel_engine::SystemCtx& ctx);
void neutral_editor_lighting(dunavrel_engine::SystemCtx& ctx);
void park_editor_camera(dunavrel_engine::SystemCtx& ctx);
void update_nav_rings(dunavrel_engine::SystemCtx& ctx);
void update_magnifier(dunavrel_engine::SystemCtx& ctx);
void reset_editor_scene(dunavrel_engine::SystemCtx& ctx);
void spawn_magnifier(dunavrel_engine::SystemCtx& ctx);
void save_draft_on_exit(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::editor
