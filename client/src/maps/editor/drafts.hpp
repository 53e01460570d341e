// The drafts file editor.json: its limits, its text, loading and writing it, storing and
// making drafts, and the community maps copied or opened as drafts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "core/src/state/env.hpp"

namespace dunavrel_client::editor {

inline constexpr std::string_view DRAFTS_FILE = "editor.json";
inline constexpr size_t DRAFT_LIMIT = 30;
// A draft's map text and tape may be no longer than these; the file no longer than 30 drafts
// at both.
inline constexpr size_t DRAFT_BODY_MAX_BYTES = 32 * 1024;
inline constexpr size_t DRAFT_TAPE_MAX_BYTES = 1024 * 1024;
inline constexpr size_t DRAFTS_FILE_MAX_BYTES = 32 * 1024 * 1024;
inline constexpr std::string_view DRAFTS_LOG = "dunavrel_client::editor::drafts";

// Reads editor.json (the legacy folder too); a file that cannot be used gives no drafts, a
// warning and a copy of its bytes beside it.
[[nodiscard]] Drafts load_editor_drafts(const dunavrel_core::env::Environment& env);
// Writes the drafts to editor.json; true when the file was written.
bool write_editor_drafts(dunavrel_engine::World& world);
// Puts the draft first in place of the one with its id; false when it was refused (a new id
// in a full list, or a draft over the size limits).
bool store_draft(Drafts& drafts, Draft draft);
// The id of a new draft; none (and the limit's toast) when the drafts are full.
[[nodiscard]] std::optional<uint64_t> new_draft_id(dunavrel_engine::World& world);
void create_editor_draft(dunavrel_engine::World& world, std::string name, std::string description,
                         dunavrel_core::CustomMapDoc map);
// A new draft from the community map opened in the hub (nothing until its details are in).
void copy_map_to_editor(dunavrel_engine::World& world);
// Opens the draft of the player's own published map, or makes it.
void edit_map_in_editor(dunavrel_engine::World& world);
// A community map as the hub received it: its share code, name, description and map text.
struct SharedMap {
    std::string code;
    std::string name;
    std::string description;
    std::optional<std::string> body;  // none when the map text did not arrive
};
void copy_map_to_editor(dunavrel_engine::World& world, const SharedMap& map);
void edit_map_in_editor(dunavrel_engine::World& world, const SharedMap& map);
// Shows a community map in the editor to look at: never saved, select and pick only.
void view_map_in_editor(dunavrel_engine::World& world, std::string name, std::string description,
                        dunavrel_core::CustomMapDoc map, float zoom, std::array<float, 2> centre);
// The next draft id: the highest + 1, or 1.
[[nodiscard]] uint64_t next_draft_id(const Drafts& drafts);

}  // namespace dunavrel_client::editor
