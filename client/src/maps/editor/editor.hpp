// The map editor as the other modules see it: its state resource with the open document and
// its history, the dialogs, the drafts of editor.json, the view's frame, the numbered
// actions its controls and the test runs queue, the compiled map a test run plays, what the
// benchmarks and the automated runs drive, and the plugin with the editor's chain.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/document_edits.hpp"
#include "client/src/match/input/input.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/edit.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/region.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor {

using dunavrel_core::CellChange;
using dunavrel_core::CellXY;

// ---- The editor resources ------------------------------------------------------------------

// The dialog over the hub or the canvas.
namespace dialog {
struct None {
    friend bool operator==(const None&, const None&) = default;
};
struct ActionsMenu {
    friend bool operator==(const ActionsMenu&, const ActionsMenu&) = default;
};
using Problems = community::ProblemList;
struct Properties {
    friend bool operator==(const Properties&, const Properties&) = default;
};
struct MapText {
    std::string text;
    friend bool operator==(const MapText&, const MapText&) = default;
};
// The test run's setup, the problem list, the publish dialog and the challenge's play card are
// the community's records: it opens and edits them here through `EditorSide::set_dialog`.
using TestRun = community::TestRunSetup;
using Publish = community::PublishDialog;
using ChallengePlay = community::ChallengePlayCard;
}  // namespace dialog
using EditorModal =
    std::variant<dialog::None, dialog::ActionsMenu, dialog::Problems, dialog::Properties,
                 dialog::MapText, dialog::TestRun, dialog::Publish, dialog::ChallengePlay>;

struct Toast {
    std::string text;
    float expires = 0.0f;  // frame clock seconds
    friend bool operator==(const Toast&, const Toast&) = default;
};

struct HubEntry {
    uint64_t kind = 0;  // 0 a draft, 1 a published map
    uint64_t id = 0;
    friend bool operator==(const HubEntry&, const HubEntry&) = default;
};

// The whole state of the editor screen that outlives a frame. The community map browser of the
// hub keeps its part in the community module's `community::CommunityState`.
struct Editor {
    std::optional<uint64_t> confirm_delete;
    std::optional<EditorDocument> doc;
    std::optional<HubEntry> selected;
    bool from_campaign = false;
    std::optional<Toast> toast;
    EditorModal modal{};
    uint64_t new_size = 0;
    uint64_t new_seed = 1;
    uint8_t new_arena = 0;
    uint8_t new_base = 1;
    uint8_t new_kind = 0;
    uint64_t action_cursor = 0;
    uint64_t view_revision = 0;
    uint64_t seen_revision = 0;
    uint64_t checks_revision = 0;
    uint64_t saved_revision = 0;
    std::optional<CellXY> hover_cell;
    float changed_at = 0.0f;
    bool editing = false;
    uint8_t hub_tab = 1;
    // Where a finger draws on the canvas this frame (canvas units); none otherwise.
    std::optional<std::array<float, 2>> touch_drawing;
    // After a save that failed (shown once): the upkeep tries again from this frame time.
    bool save_failed = false;
    float retry_save_at = 0.0f;
};

// One draft of editor.json.
struct Draft {
    uint64_t id = 0;
    std::string name;
    std::string desc;
    std::string body;
    uint64_t saved = 0;  // seconds since 1970
    std::string code;
    std::string tape;
    std::string base;
    friend bool operator==(const Draft&, const Draft&) = default;
};

// The drafts, newest first, at most DRAFT_LIMIT.
struct Drafts {
    std::vector<Draft> list;
    // Where the file that did not read was copied before the next save replaces it.
    std::optional<std::filesystem::path> bad_copy;
};

namespace view {
// The editor screen's layout in virtual pixels.
struct Frame {
    std::array<float, 2> screen{480.0f, 270.0f};
    std::array<float, 2> top_left{-240.0f, 135.0f};
    std::array<float, 2> margin{0.0f, 0.0f};
    ScreenRect tools{0.0f, 28.0f, 90.0f, 270.0f};
    ScreenRect side{390.0f, 28.0f, 480.0f, 270.0f};
    uint64_t first_columns = 3;
    uint64_t second_columns = 3;
    ScreenRect canvas{90.0f, 28.0f, 390.0f, 270.0f};
    float top_bar = 28.0f;
    float button = 26.0f;
    bool portrait = false;
    float ui_scale = 2.0f;
    bool touch = false;
    friend bool operator==(const Frame&, const Frame&) = default;
};
}  // namespace view

// What the benchmark's editor scenario drives, each an ordinary edit: its draft (a new battle
// royale map, opened), the open map's width and height in cells (none without a document), the
// view's scale (pixels a cell) and centre (cells), and one pencil stroke of a tile code from a
// cell to a cell.
void open_bench_draft(dunavrel_engine::World& world);
[[nodiscard]] std::optional<std::array<float, 2>> bench_map_size(
    const dunavrel_engine::World& world);
void set_bench_view(dunavrel_engine::World& world, float scale, std::array<float, 2> centre);
void paint_bench_stroke(dunavrel_engine::World& world, char tile, std::array<int32_t, 2> from,
                        std::array<int32_t, 2> to);

// What the benchmark's editor frames build, each as the editor's own systems do: the canvas's
// empty scene and the number of its slots once built; one build of everything around the open
// document under `parent` (with the open page when `with_page`); the hub's pictures of what it
// shows worked out, and the hub built under `parent`; a `columns` x `rows` grid of laid-out
// controls the hub's focus moves over (each a new map size, 44 x 24 UI pixels apart), the focus
// on the `focused`-th.
void insert_bench_scene(dunavrel_engine::World& world);
[[nodiscard]] int64_t bench_scene_slots(const dunavrel_engine::World& world);
void build_bench_main_panel(const dunavrel_engine::World& world,
                            dunavrel_engine::ChildCommands& parent, bool with_page);
void prepare_bench_hub(dunavrel_engine::World& world);
void spawn_bench_hub(dunavrel_engine::World& world, dunavrel_engine::ChildCommands& parent);
void spawn_bench_focus_grid(dunavrel_engine::World& world, uint64_t columns, uint64_t rows,
                            uint64_t focused);

// ---- The drafts file -----------------------------------------------------------------------

// The drafts of a file's text: an object whose "list" holds them, or an array whose single
// element is the list; a draft an object or an array of its values in key order. The error
// text says what is wrong and where.
[[nodiscard]] std::expected<std::vector<Draft>, std::string> read_editor_drafts(
    std::string_view text);
// The file's text, two spaces a level, no line feed at the end.
[[nodiscard]] std::string write_drafts_text(std::span<const Draft> drafts);
// Saves the open document as a draft and writes the file; true when the draft was stored and
// the file written, and only then is its revision saved. A refusal or a failed write is shown
// once and tried again 10 s later. Nothing while saving is off.
bool save_editor_draft(dunavrel_engine::World& world);

// ---- Opening documents ---------------------------------------------------------------------

// Opens the editor from anywhere: the hub on My maps (Create without drafts), no document and no
// dialog, then the editor state.
void enter_editor(dunavrel_engine::World& world);

// ---- Actions and start switches ------------------------------------------------------------

// The flat code of an editor action: the challenge actions keep their numbers 0 to 28 (and 81
// toggles the creature layer too); the others follow from 29.
enum class ActionCode : uint8_t {
    SetTool = 29,  // small: the tool
    SetBrush,      // tile
    CycleSymmetry,
    Undo,
    Redo,
    TogglePan,
    SetSecondary,  // tile
    ToggleRectFilled,
    TurnBrush,
    CopySelection,
    CutSelection,
    Paste,
    RotateSelection,
    MirrorSelectionLeftRight,
    MirrorSelectionUpDown,
    DeleteSelection,
    OpenActionsMenu,
    OpenProblems,
    OpenProperties,
    CloseDialog,
    OpenTestRun,
    FocusCell,     // x, y
    SetTheme,      // small: the theme, 255 the default
    AdjustCrates,  // step
    NewCrateSample,
    HideCrateSample,
    ResizeMap,  // x: width, y: height
    EditName,
    EditDescription,
    SaveCopy,
    ExportFile,
    CopyAsText,
    LeaveDocument,
    MoveActionCursor,  // step
    RunActionAtCursor,
    Back,
    SetHubTab,    // small: 0 Explore, 1 My maps, 2 Create
    SetNewKind,   // small
    SetNewBase,   // small
    SetNewArena,  // small
    SetNewSize,   // first: the index
    CreateMap,
    RerollNewSeed,
    OpenDraft,       // first: the draft id
    DuplicateDraft,  // first
    AskDeleteDraft,  // first
    DeleteDraft,     // first
    CancelDeleteDraft,
    PickHubEntry,      // first: the entry's kind, second: its id
    SelectHubEntry,    // first, second
    Community,         // community: the command
    Rate,              // small: the step, first: the value
    ToggleActorLayer,  // the same as challenge action 0
    None = 255,        // an inert control; ends a list
};
inline constexpr uint8_t CHALLENGE_ACTION_COUNT = 29;
static_assert(std::to_underlying(ActionCode::CopyAsText) == 60);
static_assert(std::to_underlying(ActionCode::Back) == 64);
static_assert(std::to_underlying(ActionCode::Community) == 79);
static_assert(std::to_underlying(ActionCode::ToggleActorLayer) == 81);

// One action as a button, key or menu row queues it: its code and the arguments that code
// takes; the others stay zero, so two actions are equal when code and arguments are.
struct EditorAction {
    uint8_t code = std::to_underlying(ActionCode::None);
    uint8_t small = 0;    // a tool, theme, tab, kind, base or arena; a challenge action's value
    int32_t step = 0;     // a step or delta, or a tile; a challenge action's amount
    int32_t x = 0;        // a cell's column or a width
    int32_t y = 0;        // a cell's row or a height
    uint64_t first = 0;   // an index, a draft id or an entry's kind
    uint64_t second = 0;  // an entry's id
    community::CommunityAction community{};
    friend bool operator==(const EditorAction&, const EditorAction&) = default;

    [[nodiscard]] ActionCode kind() const { return static_cast<ActionCode>(code); }
    [[nodiscard]] char32_t tile() const { return static_cast<char32_t>(step); }

    [[nodiscard]] static EditorAction of(ActionCode code);
    [[nodiscard]] static EditorAction with_small(ActionCode code, uint8_t value);
    [[nodiscard]] static EditorAction with_step(ActionCode code, int32_t step);
    [[nodiscard]] static EditorAction with_id(ActionCode code, uint64_t id);
    [[nodiscard]] static EditorAction set_tool(EditorTool tool);
    [[nodiscard]] static EditorAction set_brush(char32_t tile);
    [[nodiscard]] static EditorAction set_secondary(char32_t tile);
    [[nodiscard]] static EditorAction focus_cell(int32_t x, int32_t y);
    [[nodiscard]] static EditorAction resize_map(int32_t width, int32_t height);
    [[nodiscard]] static EditorAction hub_entry(ActionCode code, uint64_t kind, uint64_t id);
    [[nodiscard]] static EditorAction rate(uint8_t op, uint8_t value);
    [[nodiscard]] static EditorAction of_community(community::CommunityAction action);
    [[nodiscard]] static EditorAction of_challenge(const ChallengeAction& action);
};

// What the test runs give the editor: the test-run dialog of the open document, and the run
// started from it. Without them the dialog opens with its first choices.
struct TestRunHooks {
    void (*open_dialog)(dunavrel_engine::World&) = nullptr;
    void (*start)(dunavrel_engine::World&) = nullptr;
};

// Runs one action against the world; an action whose precondition does not hold does nothing.
void apply_editor_action(dunavrel_engine::World& world, const EditorAction& action);
// The rows of the actions menu for the open document (or none).
[[nodiscard]] std::vector<EditorAction> available_editor_actions(const EditorDocument* doc);
// A resource the plugin inserts: the editor's start switches as the automated runs apply them,
// once, on the editor's screens of a run. Nothing in an app without the editor.
struct StartSwitches {
    void (*run)(dunavrel_engine::World&, bool document_mode) = nullptr;
};

// The action of the control the hub's keyboard, gamepad and phone focus is on; none without one.
[[nodiscard]] std::optional<EditorAction> hub_focus_action(const dunavrel_engine::World& world);

// The world command of one editor control's action, followed by its notices.
void run_editor_action_command(dunavrel_engine::World& world, const EditorAction& action);

// ---- Playing the open map -------------------------------------------------------------------

// The compiled map of a document and the modes it can be played in, in the map's own order.
struct PlayableMap {
    dunavrel_core::CustomMap map;
    std::vector<dunavrel_core::Mode> modes;
};
// Why a document cannot be played: it does not compile or has a blocking problem, or it
// compiles but no mode accepts it.
enum class CompileFailure : uint8_t { Problems = 0, NoMode = 1 };
// Compiles the document for play; warnings and an exact copy of a built-in arena still play.
[[nodiscard]] std::expected<PlayableMap, CompileFailure> compile_map_for_play(
    const dunavrel_core::CustomMapDoc& doc);

// ---- The plugin ----------------------------------------------------------------------------

// The systems of the editor's chain the benchmarks run on their own (the whole chain, in its
// order, is the module's own).
void navigate_editor_hub(dunavrel_engine::SystemCtx& ctx);
void editor_upkeep(dunavrel_engine::SystemCtx& ctx);
void sync_editor_view(dunavrel_engine::SystemCtx& ctx);
void sync_editor_overlay(dunavrel_engine::SystemCtx& ctx);
void build_editor_panels(dunavrel_engine::SystemCtx& ctx);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::editor
