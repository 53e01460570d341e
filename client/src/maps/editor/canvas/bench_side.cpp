// The editor's side of the benchmark's editor scenario: its draft, the view it moves and the
// strokes it paints, each an ordinary edit.
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/maps/custom/new.hpp"

namespace dunavrel_client::editor {

namespace engine = dunavrel_engine;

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
    if (doc.tool != EditorTool::Brush) {
        finish_editor_stroke(doc);
        doc.selection.reset();
        replace_editor_overlay(doc, {});
        doc.tool = EditorTool::Brush;
    }
    set_editor_brush(doc, static_cast<char32_t>(static_cast<unsigned char>(tile)));
    if (apply_editor_tool_at(doc, {from[0], from[1]}, false)) {
        extend_editor_stroke(doc, {to[0], to[1]});
        finish_editor_stroke(doc);
    }
}

}  // namespace dunavrel_client::editor
