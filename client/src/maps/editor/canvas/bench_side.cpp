// The editor's side of the benchmarks: the editor scenario's draft, the view it moves and the
// strokes it paints, each an ordinary edit; and what the editor's frame benchmarks build.
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "core/src/maps/custom/new.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::editor {

namespace engine = dunavrel_engine;

// Drives the editor by direct calls, bypassing its pointer and key input: a draft is made, its
// view placed and strokes painted, while the other functions build single pieces of the editor for
// measuring. The view and stroke functions act on the document held by the Editor resource and
// return quietly without one, so a draft has to be open before they have an effect. The scene,
// panel and focus functions read resources without a null check, so those must be in the world
// before the call.
void open_bench_draft(engine::World& world) {
    auto map = dunavrel_core::new_battle_royale_custom_map(63, 42);
    if (!map) {
        inputs::drafts_log()->warn("the benchmark's map could not be made: {}", map.error());
        return;
    }
    create_editor_draft(world, "Bancada", "", std::move(*map));
}

std::optional<std::array<float, 2>> bench_map_size(const engine::World& world) {
    const Editor* editor = world.get_resource<Editor>();
    if (editor == nullptr || !editor->doc) return std::nullopt;
    return std::array<float, 2>{static_cast<float>(editor->doc->map.width),
                                static_cast<float>(editor->doc->map.height)};
}

// Writes both values unclamped, so the scale must be above zero: the canvas geometry divides by
// the zoom.
void set_bench_view(engine::World& world, float scale, std::array<float, 2> centre) {
    auto editor = world.get_resource_mut<Editor>();
    if (!editor || !editor.get().doc) return;
    editor->doc->zoom = scale;
    editor->doc->view_centre = centre;
}

void paint_bench_stroke(engine::World& world, char tile, std::array<int32_t, 2> from,
                        std::array<int32_t, 2> to) {
    auto editor = world.get_resource_mut<Editor>();
    if (!editor || !editor.get().doc) return;
    EditorDocument& doc = *editor->doc;
    // The open stroke is finished before the tool changes, so that it closes under the tool that
    // began it; the selection and overlay of the old tool go with it.
    if (doc.tool != EditorTool::Brush) {
        finish_editor_stroke(doc);
        doc.selection.reset();
        replace_editor_overlay(doc, {});
        doc.tool = EditorTool::Brush;
    }
    // Through unsigned char first, so that a signed char is not sign-extended: 0xE9 stays 0xE9
    // instead of becoming 0xFFFFFFE9.
    set_editor_brush(doc, static_cast<char32_t>(static_cast<unsigned char>(tile)));
    if (apply_editor_tool_at(doc, {from[0], from[1]}, false)) {
        extend_editor_stroke(doc, {to[0], to[1]});
        finish_editor_stroke(doc);
    }
}

void insert_bench_scene(engine::World& world) {
    world.insert_resource(view::SceneState{});
}

// Widened before multiplying, so the product is formed in 64 bits; 0 for a scene just inserted.
int64_t bench_scene_slots(const engine::World& world) {
    const view::SceneState& scene = world.resource<view::SceneState>();
    return static_cast<int64_t>(scene.cols) * scene.rows;
}

void build_bench_main_panel(const engine::World& world, engine::ChildCommands& parent,
                            bool with_page) {
    static constexpr panels::PanelParts NO_PARTS{};
    static constexpr panels::PanelParts PAGE{.page = &panels::build_editor_page};
    // The context keeps a pointer to the parts, which is why both choices are static and not
    // locals.
    panels::PanelContext ctx;
    ctx.icons = &world.resource<icons::Icons>();
    ctx.frame = &world.resource<view::Frame>();
    ctx.editor = &world.resource<Editor>();
    ctx.parts = with_page ? &PAGE : &NO_PARTS;
    panels::build_editor_main_panel(parent, ctx, 0.0f);
}

void prepare_bench_hub(engine::World& world) {
    // Inserted only when absent, so a repeated call keeps the thumbnails already there.
    if (!world.contains_resource<hub_art::Thumbs>()) world.insert_resource(hub_art::Thumbs{});
    hub_art::prepare_hub_art(world);
}

void spawn_bench_hub(engine::World& world, engine::ChildCommands& parent) {
    hub::spawn_editor_hub(world, parent, false);
}

void spawn_bench_focus_grid(engine::World& world, uint64_t columns, uint64_t rows,
                            uint64_t focused) {
    world.insert_resource(hub_nav::HubFocus{});
    const engine::Entity root = world.spawn().id();
    // Fills row by row with 4 pixels between controls: with 4 columns, control 5 is at column 1,
    // row 1, position (54, 34). With 0 columns the loop does not run, so nothing divides by zero.
    for (uint64_t n = 0; n < columns * rows; ++n) {
        engine::ui::ComputedNode node;
        node.position = {10.0f + 44.0f * static_cast<float>(n % columns),
                         10.0f + 24.0f * static_cast<float>(n / columns)};
        node.size = {40.0f, 20.0f};
        const auto control =
            world.spawn(hub_nav::Nav{EditorAction::with_id(ActionCode::SetNewSize, n)}, node).id();
        world.insert(control, engine::ChildOf{root});
    }
    // Focus is matched by action, so `focused` is a control's index n in the loop above.
    world.resource_mut<hub_nav::HubFocus>()->focus =
        EditorAction::with_id(ActionCode::SetNewSize, focused);
}

}  // namespace dunavrel_client::editor
