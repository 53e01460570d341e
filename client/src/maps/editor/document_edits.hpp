// The map document as the editor keeps it open: the tools, the drag in progress, the history,
// the previews over the grid, the document itself with its checks, and the numbered level-panel
// actions that edit it. Part of the editor's public header, which includes it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/edit.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/region.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor {

using dunavrel_core::CellChange;
using dunavrel_core::CellXY;

// ---- The document --------------------------------------------------------------------------

enum class EditorTool : uint8_t { Brush = 0, Eraser, Fill, Line, Rect, Select, Pick };

// The kinds of a tile drag.
enum class StrokeKind : uint8_t { Brush = 0, Eraser = 1, Line = 3, Rect = 4, Selection = 5 };

// A tile drag in progress: one change per cell, its first old character and latest new one.
struct Stroke {
    std::vector<CellChange> changes;
    std::map<CellXY, size_t> change_index;
    CellXY start{};
    CellXY end{};
    char32_t tile = U'#';
    StrokeKind kind = StrokeKind::Brush;
};

// An actor drag in progress on a challenge map: the challenge part as it was before it.
struct ChallengeDrag {
    dunavrel_core::DesafioPart saved;
    CellXY last{};
    uint8_t kind = 0;  // 0 placing and moving, 1 erasing
};

// One step of the history.
struct CellsEntry {
    std::vector<CellChange> changes;  // each with old != new
};
struct MapEntry {
    dunavrel_core::CustomMapDoc old_map;
    dunavrel_core::CustomMapDoc new_map;
};
struct ChallengeEntry {
    dunavrel_core::DesafioPart old_part;
    dunavrel_core::DesafioPart new_part;
};
using UndoEntry = std::variant<CellsEntry, MapEntry, ChallengeEntry>;

// Tiles drawn over the grid without being part of it: shape and paste previews.
using Overlay = std::map<CellXY, char32_t>;

struct Selection {
    CellXY start{};
    CellXY end{};  // corners as dragged, not ordered
    friend bool operator==(const Selection&, const Selection&) = default;
};

struct ScreenRect {
    float min_x = 0.0f;
    float min_y = 0.0f;
    float max_x = 0.0f;
    float max_y = 0.0f;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The state of one map open in the editor.
struct EditorDocument {
    uint64_t draft_id = 0;  // 0: no draft (a community map opened to look at)
    std::string name;
    std::string description;
    std::string code;  // share code of the published map
    std::string tape;  // victory tape
    std::string base;  // share code of the map it was remixed from
    dunavrel_core::CustomMapDoc map;
    EditorTool tool = EditorTool::Brush;
    char32_t brush = U'#';
    char32_t secondary = U'.';
    bool rect_filled = true;
    uint8_t symmetry = 0;  // a dunavrel_core::SymmetryMode
    bool pan_mode = false;
    bool paste_mode = false;
    bool read_only = false;  // not the player's map: only select and pick act, never saved
    bool scene_dirty = true;
    bool actor_layer = false;
    size_t actor_kind = 0;
    size_t wave_enemy_kind = 0;
    bool actor_hard_only = false;
    uint8_t actor_min_players = 1;
    std::optional<CellXY> selected_actor;
    std::optional<size_t> pending_item;  // 0-15, placed by the next click
    std::optional<Stroke> stroke;
    std::optional<ChallengeDrag> pending_challenge_edit;
    std::vector<UndoEntry> undo;
    std::vector<UndoEntry> redo;
    uint64_t edit_revision = 1;
    uint64_t paint_revision = 0;
    uint64_t overlay_revision = 0;
    std::vector<CellXY> dirty_cells;
    Overlay overlay;
    std::optional<CellXY> hover;
    CellXY cursor{};
    std::optional<Selection> selection;
    std::optional<dunavrel_core::MapRegion> clipboard;
    std::array<float, 2> view_centre{0.0f, 0.0f};
    float zoom = 16.0f;
    std::optional<ScreenRect> blocked_rect;
    std::vector<dunavrel_core::MapIssue> problems;
    uint64_t error_count = 0;
    uint64_t warning_count = 0;
    bool symmetric_badge = false;
    uint8_t tape_state = 0;  // 0 none, 1 fits the map, 2 unreadable or of another map
    std::vector<dunavrel_core::TrickKind> tricks_in_use;  // ascending, each once
    std::vector<uint8_t> notices;
    std::optional<std::set<CellXY>> crate_sample;
    uint64_t crate_sample_number = 0;
    uint64_t crate_sample_counter = 1;
};

[[nodiscard]] EditorDocument new_editor_document(uint64_t draft_id, std::string name,
                                                 std::string description,
                                                 dunavrel_core::CustomMapDoc map);
void refresh_document_checks(EditorDocument& doc);
// 0 no victory tape (or no challenge), 1 the tape was recorded on this very map, 2 it does not
// read or was recorded on another version of it.
[[nodiscard]] uint8_t draft_publish_state(const EditorDocument& doc);
// Starts the current tool (the eraser for the secondary button) at a cell; true when a drag
// began that `extend_editor_stroke` continues and `finish_editor_stroke` ends.
bool apply_editor_tool_at(EditorDocument& doc, CellXY cell, bool secondary);
void extend_editor_stroke(EditorDocument& doc, CellXY cell);
void finish_editor_stroke(EditorDocument& doc);

// One numbered action of the level panel and the start options. The tag picks the action; the
// payload fields it reads are told with each tag.
enum class ChallengeTag : uint8_t {
    ToggleActorLayer = 0,
    SelectActorKind = 1,  // first
    SetMinPlayers = 2,    // value
    ToggleHardOnly = 3,
    SetObjective = 4,      // value: kind 0-7
    AddTempo = 5,          // amount
    AddAlvo = 6,           // amount
    ToggleSwitch = 7,      // first: switch index
    AddSwitchSeconds = 8,  // amount
    AddGoldGoal = 9,       // amount
    SetGasSide = 10,       // value
    AddGasDelay = 11,      // amount
    AddGasPace = 12,       // amount
    AddWave = 13,
    RemoveWave = 14,         // first: wave
    AddWaveTime = 15,        // first: wave, amount
    SetWaveEnemyKind = 16,   // first
    AddWaveEnemy = 17,       // first: wave
    AddWaveEntryCount = 18,  // first: wave, second: entry, amount
    AddBombs = 19,           // amount
    AddFire = 20,            // amount
    AddSpeed = 21,           // amount
    ToggleFloorFlag = 22,    // value: position 0-8
    AddDrawWeight = 23,      // first: item, amount
    ChooseFixedItem = 24,    // first: item
    CancelFixedItem = 25,
    RemoveFixedItem = 26,  // first
    SetMusic = 27,         // first: music index
    Reseed = 28,
};

struct ChallengeAction {
    ChallengeTag tag = ChallengeTag::ToggleActorLayer;
    uint8_t value = 0;
    int32_t amount = 0;
    size_t first = 0;
    size_t second = 0;
};

void apply_challenge_action(EditorDocument& doc, const ChallengeAction& action);
// The world's entry: choosing a fixed item closes the open dialog and hides the crate sample;
// then the action goes to the open document, if any.
void apply_challenge_action(dunavrel_engine::World& world, const ChallengeAction& action);

}  // namespace dunavrel_client::editor
