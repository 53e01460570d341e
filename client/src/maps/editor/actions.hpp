// The actions' own rules: the clipboard, the notices, the document's commands, the new-map
// settings, the start switches' body and the commands the controls queue.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor {

// The challenge action an action of code 0 to 28 or 81 carries.
[[nodiscard]] ChallengeAction challenge_action_of(const EditorAction& action);

// The system clipboard as the editor reaches it: true when it took the text. The plugin puts
// the framework's in.
struct EditorClipboard {
    bool (*put)(std::string_view text) = nullptr;
};

// The notice codes the actions queue, beside the document's own.
inline constexpr uint8_t NOTICE_ONE_AXIS = 8;  // one-axis mirror on an arena: no badge
inline constexpr uint8_t NOTICE_COPIED = 11;
inline constexpr uint8_t NOTICE_CUT = 12;
inline constexpr uint8_t NOTICE_NOTHING_COPIED = 14;
// The toast of a notice code, in the language; empty for a code without one.
[[nodiscard]] std::string notice_text(texts::Language lang, uint8_t code);

// Moves the open document's queued notices into the toast, in order (the last one stays).
void show_editor_notices(dunavrel_engine::World& world);
void close_editor_dialog(dunavrel_engine::World& world);
// The map's text to the clipboard (a toast, the dialog closed), or the map-text dialog.
void copy_map_as_text(dunavrel_engine::World& world);
// The map's text written to "mapas" in the data folder, named after the map.
void export_map_file(dunavrel_engine::World& world);
// The file name's stem of a map name: lower-case letters and digits joined by '-'; "mapa" when
// nothing is left.
[[nodiscard]] std::string export_file_stem(std::string_view name);
void save_draft_copy(dunavrel_engine::World& world);
void leave_editor_document(dunavrel_engine::World& world);
void create_map_from_settings(dunavrel_engine::World& world);
void duplicate_editor_draft(dunavrel_engine::World& world, uint64_t id);
void remove_draft(std::vector<Draft>& list, uint64_t id);
// `KOVARN_SEED` when it is an unsigned 64-bit number, else from the frame clock.
[[nodiscard]] uint64_t fresh_map_seed(const dunavrel_engine::World& world);

// The open document's name or description, as the text field gives it (a changed value is one
// edit; nothing on a read-only document) and reads it (empty without a document).
void set_document_text(dunavrel_engine::World& world, bool description, std::string value);
[[nodiscard]] std::string document_text(const dunavrel_engine::World& world, bool description);

// The sizes a map kind may have, width and height, in the order of `new_size`.
[[nodiscard]] std::span<const std::array<int32_t, 2>> new_map_sizes(
    dunavrel_core::CustomMapKind kind);
// The map of a new document from the new-map settings.
[[nodiscard]] dunavrel_core::CustomMapDoc generate_starter_map(const Editor& editor);
// Prepares the editor from the start switches: a sample document (`document_mode`) or the hub
// with sample drafts.
void apply_editor_env_options(dunavrel_engine::World& world, bool document_mode);

// The world commands of the editor's controls beside the one action: the leave action, or a
// list that ends at its first inert action; each action followed by its notices.
void run_editor_leave_command(dunavrel_engine::World& world);
void run_editor_action_list_command(dunavrel_engine::World& world,
                                    std::span<const EditorAction> actions);
void queue_editor_action(dunavrel_engine::Commands& commands, EditorAction action);
void queue_editor_actions(dunavrel_engine::Commands& commands, std::vector<EditorAction> actions);

// Installs the operations the community screens reach the editor through.
void fill_community_side(dunavrel_engine::World& world);

}  // namespace dunavrel_client::editor
