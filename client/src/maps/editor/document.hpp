// The document's own operations: the notice codes and limits, the tools, strokes, history,
// brush and palette, selection, creature layer and trick rule, and the challenge edit rule.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor {

// Notice codes the document queues for the toasts: 0 to 7 a tile refused by the two-trick rule
// (the code is the tile's trick kind), and these.
inline constexpr uint8_t NOTICE_MIRROR = 9;         // the write cannot keep the mirror symmetry
inline constexpr uint8_t NOTICE_NO_SELECTION = 13;  // a selection operation found none

inline constexpr size_t UNDO_LIMIT = 200;
inline constexpr float MIN_ZOOM = 2.0f;
inline constexpr float MAX_ZOOM = 64.0f;

// One entry of a map kind's tile palette.
struct PaletteEntry {
    char32_t tile = U'#';
    uint8_t group = 0;  // 0-7 the trick kinds, 8 basics, 9 spawns, 11 objectives, 12 wells
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// Takes the drag in progress back without an undo step.
void cancel_pending_edit(EditorDocument& doc);
void refresh_shape_preview(EditorDocument& doc);
void replace_editor_overlay(EditorDocument& doc, Overlay overlay);
void clear_editor_overlay(EditorDocument& doc);
void record_cell_changes(EditorDocument& doc, std::vector<CellChange> changes);
void push_undo_entry(EditorDocument& doc, UndoEntry entry);
void merge_stroke_changes(Stroke& stroke, std::span<const CellChange> changes);
// Takes the last step back, or replays the last step taken back; nothing with an empty list.
void undo_edit(EditorDocument& doc);
void redo_edit(EditorDocument& doc);
void set_editor_brush(EditorDocument& doc, char32_t tile);
void turn_brush(EditorDocument& doc);
void step_brush_in_palette(EditorDocument& doc, int32_t step);
void step_brush_all_tiles(EditorDocument& doc, int32_t step);
void pick_tile_at(EditorDocument& doc, CellXY cell);
void finish_pick(EditorDocument& doc);
[[nodiscard]] CellXY clamp_cell_to_map(int32_t width, int32_t height, CellXY cell);
void clamp_editor_view(EditorDocument& doc);
void reset_after_reshape(EditorDocument& doc);
// Draws a new crate sample; gives the counter value it was drawn with.
uint64_t new_crate_sample(EditorDocument& doc);
void set_hover_cell(EditorDocument& doc, std::optional<CellXY> hover);
// 0 a quarter turn, 1 a left-right mirror, 2 an up-down mirror.
void transform_selection(EditorDocument& doc, uint8_t op);
void select_actor_at(EditorDocument& doc, CellXY cell);
void remove_actors_at(EditorDocument& doc, CellXY cell);
void enter_actor_layer(EditorDocument& doc);
// None when the tile may be used with the tricks in use, else the tile's trick.
[[nodiscard]] dunavrel_core::TrickKind trick_blocked(
    std::span<const dunavrel_core::TrickKind> tricks_in_use, char32_t tile);
[[nodiscard]] std::vector<PaletteEntry> editor_palette_groups(dunavrel_core::CustomMapKind kind);

// The challenge edit rule: the changed copy of the challenge part is normalised; only a copy
// that differs replaces the part, as one undo step. Nothing on a map without a part.
void commit_challenge_part(EditorDocument& doc, dunavrel_core::DesafioPart changed);
// The same with the change made by `change` on a copy of the part.
template <class F>
void commit_challenge_edit(EditorDocument& doc, F&& change) {
    if (!doc.map.desafio) return;
    dunavrel_core::DesafioPart copy = *doc.map.desafio;
    change(copy);
    commit_challenge_part(doc, std::move(copy));
}

// The trick of one layout character; None for the characters of no trick.
[[nodiscard]] dunavrel_core::TrickKind trick_of_tile(char32_t c);
// Advances over the characters to the next one of a trick and gives its trick; None when the
// characters end first.
[[nodiscard]] dunavrel_core::TrickKind trick_of_char(std::u32string_view& rest);

}  // namespace dunavrel_client::editor
