// The map editor: its state resource and the drafts, the layout, scene, pointer, hub resources;
// the open document with its tools, strokes, history, overlay, selection and crate sample; the
// challenge layer of campaign-style maps; the tile lookup and the cell looks of the edited
// scene; the drafts file editor.json; and the plugin with the editor's chain.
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

#include "client/src/community/community.hpp"
#include "client/src/editor_icons/editor_icons.hpp"
#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/texts/texts.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/env.hpp"
#include "core/src/map_records.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/edit.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/region.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/units.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::editor {

using dunavrel_core::CellChange;
using dunavrel_core::CellXY;

// ---- The document --------------------------------------------------------------------------

enum class EditorTool : uint8_t { Brush = 0, Eraser, Fill, Line, Rect, Select, Pick };

// Notice codes the document queues for the toasts: 0 to 7 a tile refused by the two-trick rule
// (the code is the tile's trick kind), and these.
inline constexpr uint8_t NOTICE_MIRROR = 9;         // the write cannot keep the mirror symmetry
inline constexpr uint8_t NOTICE_NO_SELECTION = 13;  // a selection operation found none

inline constexpr size_t UNDO_LIMIT = 200;
inline constexpr float MIN_ZOOM = 2.0f;
inline constexpr float MAX_ZOOM = 64.0f;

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

// One entry of a map kind's tile palette.
struct PaletteEntry {
    char32_t tile = U'#';
    uint8_t group = 0;  // 0-7 the trick kinds, 8 basics, 9 spawns, 11 objectives, 12 wells
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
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

// ---- The challenge layer -------------------------------------------------------------------

inline constexpr size_t ITEM_COUNT = 16;
inline constexpr std::array<std::string_view, ITEM_COUNT> ITEM_NAMES = {
    "bomba",    "fogo",     "fogo_total", "velocidade", "chute", "luva",    "detonador", "broca",
    "maldicao", "picareta", "capacete",   "canario",    "botas", "polvora", "vida",      "relogio"};
// Music names by index 1 to 13 (position 0 is unused).
inline constexpr std::array<std::string_view, 14> MUSIC_NAMES = {
    "",        "chefe",    "mapa",     "chefe_fundo", "coracao", "mae_kovarna", "paiol",
    "cristal", "britagem", "escorada", "ramal",       "gaiolas", "termal",      "alagada"};
inline constexpr std::string_view FALLBACK_ENEMY = "toupeira";
inline constexpr size_t MAX_WAVES = 12;
inline constexpr uint32_t MAX_WAVE_ENEMIES = 12;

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
[[nodiscard]] std::vector<CellXY> find_switch_cells(const EditorDocument& doc);
[[nodiscard]] std::string enemy_name_at(size_t index);
void toggle_actor_layer(EditorDocument& doc);
void select_actor_kind(EditorDocument& doc, size_t index);
// Actors by row then column, one to a cell (the first listed); survival waves by time.
void normalize_challenge(dunavrel_core::DesafioPart& part);
[[nodiscard]] bool challenge_equals(const dunavrel_core::DesafioPart& a,
                                    const dunavrel_core::DesafioPart& b);

// ---- Tile lookup and the cell looks ---------------------------------------------------------

// The tile the editor shows at a cell: the overlay's, else the grid's ("#" outside it), a
// sampled "." shown as "b".
[[nodiscard]] char32_t editor_tile_at(const EditorDocument& doc, int32_t x, int32_t y);

using SpriteIndex = uint32_t;

// The sprites of one theme that the cell looks pick from.
struct ThemeSprites {
    std::optional<SpriteIndex> themed_floor;
    SpriteIndex floor = 0;        // four plain floor variants from here
    SpriteIndex border_wall = 0;  // three border wall variants from here
    SpriteIndex wall = 0;
    SpriteIndex wall_alt = 0;
    SpriteIndex crate = 0;
    SpriteIndex crate_alt = 0;
    SpriteIndex extra = 0;
};

struct CellLook {
    std::optional<SpriteIndex> over;
    SpriteIndex floor = 0;
    dunavrel_engine::render::LinearColor floor_tint = dunavrel_engine::render::LinearColor::white();
    dunavrel_engine::render::LinearColor over_tint = dunavrel_engine::render::LinearColor::white();
    bool flip_x = false;
    bool flip_y = false;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

[[nodiscard]] CellLook editor_cell_look(const EditorDocument& doc, uint32_t width, uint32_t height,
                                        uint32_t col, uint32_t row, const ThemeSprites& sprites);

struct TintedRect {
    dunavrel_engine::render::LinearColor colour;
    ScreenRect rect;
    friend bool operator==(const TintedRect&, const TintedRect&) = default;
};

// Appends the four strips of the rectangle's outline.
void push_rect_outline(const ScreenRect& rect, dunavrel_engine::render::LinearColor colour,
                       std::vector<TintedRect>& list, float thickness);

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
// The test run's setup, the publish dialog and the challenge's play card are the community's
// records: the hub's browser opens them too.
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
// What the near layers were last drawn from; floats compare exactly (an undefined one never
// matches).
struct ViewKey {
    uint64_t revision = 0;
    uint64_t paint_revision = 0;
    uint64_t overlay_revision = 0;
    ScreenRect canvas;
    int32_t width = 0;
    int32_t height = 0;
    uint64_t signature = 0;
    std::array<float, 2> centre{0.0f, 0.0f};
    float zoom = 0.0f;
    bool dim = false;
    friend bool operator==(const ViewKey&, const ViewKey&) = default;
};
// The built scene of the edited map: the far picture, the near layers' key, the slot grid and
// what the far picture was made for. All empty while there is no scene.
struct SceneState {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> picture{};
    std::optional<ViewKey> key;
    int32_t cols = 0;
    int32_t rows = 0;
    int32_t picture_width = 0;
    int32_t picture_height = 0;
    uint64_t picture_signature = 0;
};
// Every entity of the scene, the overlay's pools included.
struct SceneEntity {};
// The one sprite of the far picture.
struct Far {};
// The floor and over sprites of one slot of the near window of cells.
struct NearFloor {
    int32_t col = 0;
    int32_t row = 0;
};
struct NearOver {
    int32_t col = 0;
    int32_t row = 0;
};
// One of the flat rectangles of the marks.
struct MarkRect {
    size_t index = 0;
};
}  // namespace view

namespace overlay {
// The pooled pictures of a challenge's creatures and fixed items, by list index.
struct ActorSprite {
    size_t index = 0;
};
struct ItemSprite {
    size_t index = 0;
};
}  // namespace overlay

namespace input {
// The canvas's input state between frames: the finger gesture, the pad's cursor repeat and
// stroke, and the mouse drag.
struct Pointer {
    // 0 idle, 1 a finger down and undecided, 2 drawing, 3 pinching, 4 panning, 5 waiting until
    // every finger is up.
    uint32_t gesture = 0;
    float gesture_value = 0.0f;  // pending: when the finger went down; pinching: the spread
    uint64_t first = 0;          // touch ids
    uint64_t second = 0;
    std::array<float, 2> anchor{0.0f, 0.0f};  // canvas units
    std::array<float, 2> pinch_centre{0.0f, 0.0f};
    float next_repeat = 0.0f;
    std::array<int32_t, 2> last_dpad{0, 0};
    std::array<float, 2> stick_rest{0.0f, 0.0f};  // cells not yet moved
    bool pad_stroke = false;
    uint32_t drag = 0;  // 0 none, 1 painting, 2 panning
    std::array<float, 2> last_drag{0.0f, 0.0f};
    friend bool operator==(const Pointer&, const Pointer&) = default;
};
}  // namespace input

namespace hub_art {
// The hub cards' thumbnails and their bookkeeping, by card key.
struct Thumbs {
    std::map<std::string, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>> images;
    std::map<std::string, uint64_t> stamps;
};
}  // namespace hub_art

namespace hub_nav {
// The hub's keyboard focus.
struct HubFocus {
    std::optional<uint64_t> focused;
    std::optional<uint64_t> remembered;
    std::optional<uint64_t> pending;
    std::optional<uint64_t> scrolled_to;
    uint32_t moved = 0;
    uint8_t ring_shown = 0;
    uint8_t from_pointer = 0;
};
}  // namespace hub_nav

// ---- The canvas: map colours, creature pictures, layout, scene and marks --------------------

// The flat colour of a layout character in a theme (255 galeria, 0 paiol ... 8 coracao): red in
// the lowest byte, alpha 255; magenta for a character of no colour.
[[nodiscard]] uint32_t map_char_color(char32_t c, uint8_t theme);

// The picture of a campaign creature by its enemy id (exact match); the mole's for any other.
[[nodiscard]] uint16_t enemy_sprite_index(std::string_view id);
// The creature's name in the language from the campaign catalogue; the id itself when the
// catalogue has no such enemy or did not load.
[[nodiscard]] std::string enemy_display_name(texts::Language lang, std::string_view id);

// A flat picture: RGBA bytes, rows from the top.
struct MapPicture {
    std::vector<uint8_t> pixels;
    uint32_t width = 0;
    uint32_t height = 0;
};
// Each cell a square of `scale` pixels (at least 1) in its colour; a row shorter than the
// longest is completed with walls.
[[nodiscard]] MapPicture paint_map_picture(std::span<const std::u32string> rows, uint8_t theme,
                                           uint32_t scale);

// What the layout is measured from: the screen in UI pixels and the world point of its top-left
// corner, the window's logical size, the UI scale and whether fingers are the input.
struct FrameInputs {
    std::array<float, 2> screen{480.0f, 270.0f};
    std::array<float, 2> top_left{-240.0f, 135.0f};
    std::array<float, 2> window{480.0f, 270.0f};
    float ui_scale = 1.0f;
    bool touch = false;
};
[[nodiscard]] view::Frame measure_editor_frame(const FrameInputs& in);
// Whether two layouts were measured from the same screen, offsets, scale and input.
[[nodiscard]] bool same_frame_inputs(const view::Frame& a, const view::Frame& b);

// Where the camera stands in the editor: the visible cells' centre on the world's origin.
[[nodiscard]] std::array<float, 2> parked_camera_position(uint32_t cols, uint32_t rows);
// The highlighted community map's details are fetched once the highlight has rested this long.
inline constexpr float MAP_DETAILS_DELAY = 0.35f;
// Whether the hub's highlighted community map should be fetched now: the hub on the community
// tab with no map opened, the map not cached, no fetch in flight, rested, and not offline.
[[nodiscard]] bool details_prefetch_due(const community::CommunityState& state, bool editing,
                                        uint8_t hub_tab, float now);

// The scene's pools: slots cover the canvas at the near zoom with a spare cell on each side, at
// most SCENE_SLOT_CAP a side; 160 marks, 48 creatures and 24 items.
inline constexpr float NEAR_ZOOM = 12.0f;
inline constexpr int32_t SCENE_SLOT_CAP = 65;
inline constexpr size_t MARK_POOL = 160;
inline constexpr size_t ACTOR_POOL = 48;
inline constexpr size_t ITEM_POOL = 24;
inline constexpr size_t PROBLEM_MARKS_MAX = 48;  // problem cells outlined at most
// Slot columns and rows for a canvas.
[[nodiscard]] std::array<int32_t, 2> scene_slot_count(const ScreenRect& canvas);
// The sprites of a theme's cells (255 galeria, 0 paiol ... 8 coracao).
[[nodiscard]] ThemeSprites theme_tile_row(uint8_t theme);
// What the far picture was made for: the theme's name and the crate draw held, if any.
[[nodiscard]] uint64_t far_picture_signature(uint8_t theme, std::optional<uint64_t> crate_draw);
// The tint darkened to 0.42 in linear light while `dim`.
[[nodiscard]] dunavrel_engine::render::LinearColor dim_color(
    dunavrel_engine::render::LinearColor tint, bool dim);
// The map cell under a canvas point; each axis floored and saturated, an undefined one 0.
[[nodiscard]] CellXY cell_under(const EditorDocument& doc, const ScreenRect& canvas,
                                std::array<float, 2> point);
// The marks over the canvas in drawing order: the mirror axes, the creature cell, the
// selection, the cursor (the pad's cell with a pad, else the pointer's), then the problem cells.
[[nodiscard]] std::vector<TintedRect> editor_view_marks(const EditorDocument& doc,
                                                        const ScreenRect& canvas, bool pad);
// The picture of a fixed item by its name; none for a name of no item.
[[nodiscard]] std::optional<uint32_t> item_sprite_index(std::string_view name);

// A mirror mode the arena's rules do not keep was chosen.
inline constexpr uint8_t NOTICE_ARENA_MIRROR = 8;
// One numbered editor action the canvas's input hands on: its code and the arguments it takes
// (the tool, the menu step, the community command with its row and column steps).
struct CanvasAction {
    uint8_t code = 0;
    uint8_t small = 0;
    int32_t step = 0;
    uint8_t command = 0;
    int8_t row = 0;
    int8_t col = 0;
    friend bool operator==(const CanvasAction&, const CanvasAction&) = default;
};
// One finger: 0 down this frame, 1 held, 2 lifted or cancelled this frame; canvas units.
struct Contact {
    uint64_t id = 0;
    std::array<float, 2> at{0.0f, 0.0f};
    uint8_t phase = 0;
};
struct MouseInput {
    std::optional<std::array<float, 2>> at;  // canvas units; none without a cursor
    bool left_held = false;
    bool left_pressed = false;
    bool right_held = false;
    bool right_pressed = false;
    bool middle_held = false;
    bool middle_pressed = false;
};
// The first pad: the d-pad's steps (right and down positive), sticks with y up.
struct PadInput {
    std::array<int32_t, 2> dpad{0, 0};
    std::array<float, 2> left{0.0f, 0.0f};
    std::array<float, 2> right{0.0f, 0.0f};
    float left_trigger = 0.0f;
    float right_trigger = 0.0f;
    bool south_held = false;
    bool south_pressed = false;
    bool east_held = false;
    bool east_pressed = false;
    bool west_pressed = false;
    bool north_pressed = false;
    bool left_bumper = false;
    bool right_bumper = false;
};
// One frame of the canvas's input.
struct CanvasInput {
    float now = 0.0f;
    float dt = 0.0f;
    bool held_elsewhere = false;  // the phone-pad screen is open or this device is a pad
    bool text_editing = false;
    float wheel = 0.0f;  // steps: lines, or pixels / 40
    std::vector<dunavrel_client::input::NavAction> nav;
    const dunavrel_engine::input::ButtonInput<dunavrel_engine::input::KeyCode>* keys = nullptr;
    MouseInput mouse;
    std::vector<Contact> touches;
    std::optional<PadInput> pad;
    size_t pads_start = 0;   // pads whose Start was pressed this frame
    size_t pads_select = 0;  // and whose Select
    size_t enemy_count = 0;  // the campaign's creatures
    dunavrel_client::input::InputMode mode = dunavrel_client::input::InputMode::KeyboardMouse;
};
// The canvas's input of one frame: edits and view moves on the open document, the pointer's
// state, and the actions to run after it, in the order they were read.
[[nodiscard]] std::vector<CanvasAction> editor_input_step(Editor& editor, input::Pointer& pointer,
                                                          const view::Frame& frame,
                                                          const CanvasInput& in);

// Runs the actions in order, each followed by the document's notices.
void run_canvas_actions(dunavrel_engine::World& world, std::span<const CanvasAction> actions);

// ---- The drafts file -----------------------------------------------------------------------

inline constexpr std::string_view DRAFTS_FILE = "editor.json";
inline constexpr size_t DRAFT_LIMIT = 30;
// A draft's map text and tape may be no longer than these; the file no longer than 30 drafts
// at both.
inline constexpr size_t DRAFT_BODY_MAX_BYTES = 32 * 1024;
inline constexpr size_t DRAFT_TAPE_MAX_BYTES = 1024 * 1024;
inline constexpr size_t DRAFTS_FILE_MAX_BYTES = 32 * 1024 * 1024;
inline constexpr std::string_view DRAFTS_LOG = "dunavrel_client::editor::drafts";

// The drafts of a file's text: an object whose "list" holds them, or an array whose single
// element is the list; a draft an object or an array of its values in key order. The error
// text says what is wrong and where.
[[nodiscard]] std::expected<std::vector<Draft>, std::string> read_editor_drafts(
    std::string_view text);
// The file's text, two spaces a level, no line feed at the end.
[[nodiscard]] std::string write_drafts_text(std::span<const Draft> drafts);
// Reads editor.json (the legacy folder too); a file that cannot be used gives no drafts, a
// warning and a copy of its bytes beside it.
[[nodiscard]] Drafts load_editor_drafts(const dunavrel_core::env::Environment& env);
// Writes the drafts to editor.json; true when the file was written.
bool write_editor_drafts(dunavrel_engine::World& world);
// Puts the draft first in place of the one with its id; false when it was refused (a new id
// in a full list, or a draft over the size limits).
bool store_draft(Drafts& drafts, Draft draft);
// Saves the open document as a draft and writes the file; true when the draft was stored and
// the file written, and only then is its revision saved. A refusal or a failed write is shown
// once and tried again 10 s later. Nothing while saving is off.
bool save_editor_draft(dunavrel_engine::World& world);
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

// ---- Opening documents ---------------------------------------------------------------------

// Shows the text as the status toast for 3.5 s of the frame clock.
void editor_toast(dunavrel_engine::World& world, std::string text);
// Makes the document the open one and shows the canvas.
void set_editor_document(dunavrel_engine::World& world, EditorDocument doc);
// Zoom that fits the map into the canvas, and the view on the map's centre.
void fit_editor_view(EditorDocument& doc, const view::Frame& frame);
void open_editor_draft(dunavrel_engine::World& world, uint64_t id);
// Opens the editor from anywhere: the hub on My maps (Create without drafts), no document and no
// dialog, then the editor state.
void enter_editor(dunavrel_engine::World& world);
// The same for the campaign menu, which the editor returns to when left.
void enter_editor_from_campaign(dunavrel_engine::World& world);

// ---- Actions, entry and start options --------------------------------------------------------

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

// The challenge action an action of code 0 to 28 or 81 carries.
[[nodiscard]] ChallengeAction challenge_action_of(const EditorAction& action);

// What the test runs give the editor: the test-run dialog of the open document, and the run
// started from it. Without them the dialog opens with its first choices.
struct TestRunHooks {
    void (*open_dialog)(dunavrel_engine::World&) = nullptr;
    void (*start)(dunavrel_engine::World&) = nullptr;
};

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

// Runs one action against the world; an action whose precondition does not hold does nothing.
void apply_editor_action(dunavrel_engine::World& world, const EditorAction& action);
// The rows of the actions menu for the open document (or none).
[[nodiscard]] std::vector<EditorAction> available_editor_actions(const EditorDocument* doc);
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

// The world commands of the editor's controls: one action, the leave action, or a list that
// ends at its first inert action; each action followed by its notices.
void run_editor_action_command(dunavrel_engine::World& world, const EditorAction& action);
void run_editor_leave_command(dunavrel_engine::World& world);
void run_editor_action_list_command(dunavrel_engine::World& world,
                                    std::span<const EditorAction> actions);
void queue_editor_action(dunavrel_engine::Commands& commands, EditorAction action);
void queue_editor_actions(dunavrel_engine::Commands& commands, std::vector<EditorAction> actions);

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
// ---- The panels ----------------------------------------------------------------------------

namespace hub_nav {
// A control that keyboard and gamepad focus can reach: the action it performs, which is also
// its identity for the focus. Inert controls carry none.
struct Nav {
    EditorAction action;
};
// The root of a pop-up or page: while the focus is kept inside one, only the controls under a
// scope take part.
struct NavScope {};
// A control that can hold the focus but never draws a ring.
struct NoRing {};
}  // namespace hub_nav

namespace panels {

// The root of the editor's panel tree, rebuilt whole when what it shows changes.
struct UiRoot {};
// The magnifier's root and its picture node.
struct Magnifier {};
struct MagnifierCell {};
// The editor's own memory of the last panel build: its fingerprint, whether a document was
// being edited and the open page with what it carries.
struct PanelBuildKey {
    std::optional<uint64_t> fingerprint;  // none before the first build
    bool editing = false;
    EditorModal page{};
    // A challenge's part as built: the level panel shows all of it.
    std::optional<dunavrel_core::DesafioPart> challenge;
};
// The magnifier's 5 x 5 picture of the current editor visit, released on the next one.
struct MagnifierImage {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> image{};
};

struct PanelContext;
// The builders of the panel parts drawn by code of their own, filled by it; a part without one
// is left out.
struct PanelParts {
    // The open page's sheet and body (pages 1 to 6), and the challenge's level panel.
    void (*page)(dunavrel_engine::ChildCommands& root, const PanelContext& ctx,
                 float scroll) = nullptr;
    void (*level_panel)(dunavrel_engine::ChildCommands& root, const PanelContext& ctx,
                        float scroll) = nullptr;
    // The hub, while no document is edited.
    void (*map_browser)(dunavrel_engine::ChildCommands& root, const PanelContext& ctx,
                        const Drafts& drafts, float scroll) = nullptr;
};

// What the panel builders read, gathered once per build.
struct PanelContext {
    const menu::TextEdit* text_edit = nullptr;  // the field being typed into, if any
    const assets::GameAssets* assets = nullptr;
    const icons::Icons* icons = nullptr;
    const view::Frame* frame = nullptr;
    const Editor* editor = nullptr;
    texts::Language lang = texts::Language::Pt;
    bool gamepad = false;     // key hints name the gamepad's buttons
    bool pointer = true;      // the input is not touch
    bool large_text = false;  // the UI-wide larger text sizes
    const PanelParts* parts = nullptr;
};

// The open page of the editor: 0 editing, 1 menu, 2 problems, 3 properties, 4 map text,
// 5 test setup, 6 publish, 7 a page of the hub's browser.
[[nodiscard]] uint64_t editor_page(const Editor& editor);

// A framed, pressable tile `width` x `height`; with the no-action code it is inert: the muted
// frame, no button and no focus entry. Callers add their content. Returns the tile.
dunavrel_engine::EntityCommands spawn_tile_button(dunavrel_engine::ChildCommands& parent,
                                                  const PanelContext& ctx, bool selected,
                                                  EditorAction action, float width, float height);
// A dark rectangle from (x0, y0) to (x1, y1) masking the screen outside the canvas.
void spawn_panel_backdrop(dunavrel_engine::ChildCommands& parent, float x0, float y0, float x1,
                          float y1);
// A labelled, editable text field: the label, then the value (the edit buffer and a caret while
// its field is being typed into, a placeholder when empty) in a tile that opens it.
void spawn_text_field_row(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                          texts::EditorText label, std::string_view value,
                          menu::TextFieldKind field, float width, EditorAction action);
// The options of the current tool: the eraser's three backgrounds, the rectangle's fill, the
// selection's seven operations or the piece's turn.
void spawn_tool_options(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                        const EditorDocument& doc);
// A tile showing editor icon `icon` (18 px from a 22 px side, else 9 px).
dunavrel_engine::EntityCommands spawn_icon_tile(dunavrel_engine::ChildCommands& parent,
                                                const PanelContext& ctx, uint8_t icon,
                                                bool selected, EditorAction action, float width,
                                                float height);
// A tile holding one label of `size` (before the large-text rule).
dunavrel_engine::EntityCommands spawn_text_button(dunavrel_engine::ChildCommands& parent,
                                                  const PanelContext& ctx, std::string_view label,
                                                  bool selected, EditorAction action, float width,
                                                  float height, float size);

// The page sheet of pages 1 to 6: the frame, the header with the title and the close tile, and
// the scrolling body column that the page's builder fills. Returns the body.
dunavrel_engine::EntityCommands spawn_page_sheet(dunavrel_engine::ChildCommands& parent,
                                                 const PanelContext& ctx, std::string_view title,
                                                 float scroll, bool scrolled);
// Where the sheet stands: its corners in window pixels.
[[nodiscard]] ScreenRect page_sheet_rect(const view::Frame& frame);
// Everything around the canvas while a document is open; nothing without one.
void build_editor_main_panel(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                             float scroll);
// The status line's text.
[[nodiscard]] std::string editor_status_text(const PanelContext& ctx, const EditorDocument& doc);
// The top bar's back: the editor menu while editing a document, else leaving the editor.
void editor_back_action(dunavrel_engine::World& world);
// The fingerprint of what the panels show.
[[nodiscard]] uint64_t panel_fingerprint(const PanelContext& ctx, const Drafts& drafts,
                                         uint8_t input_mode);
// The scroll a page opens at: `KOVARN_EDITOR_SCROLL` when it reads as a number, else 0.
[[nodiscard]] float page_scroll_start(const dunavrel_core::env::Environment& env);

// The magnifier's picture: the 5 x 5 cells around (column, row), rows from the top, four bytes
// a cell; cells outside the map in the outside colour.
inline constexpr std::array<uint8_t, 4> MAGNIFIER_OUTSIDE = {20, 16, 28, 255};
void paint_magnifier(const EditorDocument& doc, int32_t column, int32_t row,
                     std::span<uint8_t, 100> pixels);
// The magnifier's top-left corner for a finger at `finger`: centred over it and 2 px inside the
// window's sides, 80 px above it unless that crosses the top bar's edge `bar_bottom`, then 26 px
// below it.
[[nodiscard]] std::array<float, 2> magnifier_place(std::array<float, 2> finger, float window_width,
                                                   float bar_bottom);
// The cell under a window point: the view's centre cell plus the offset from the canvas centre
// in cells, each saturated into 32 bits (not-a-number gives 0).
[[nodiscard]] CellXY cell_under_point(std::array<float, 2> point, std::array<float, 2> view_centre,
                                      float zoom, std::array<float, 2> canvas_centre);

// The open page's sheet and body, pages 1 to 6: the menu, the problems, the properties (with a
// challenge's level panel), the map text, the test setup and the publish page.
void build_editor_page(dunavrel_engine::ChildCommands& root, const PanelContext& ctx, float scroll);
// A wide chip: an atlas picture and a label, running `action`; inert with the no-action code.
dunavrel_engine::EntityCommands spawn_tag_chip(dunavrel_engine::ChildCommands& parent,
                                               const PanelContext& ctx, uint64_t sprite,
                                               std::string_view label, float width, float height,
                                               const EditorAction& action);
// What keeps the open document from being published, first found: its errors, a name outside
// 3 to 32 letters once trimmed, a challenge without a winning tape or changed since the win.
[[nodiscard]] std::optional<texts::MapsText> publish_gate(const EditorDocument& doc);
// A challenge's level panel under the properties page's body `width` wide; nothing without the
// challenge part.
void build_level_panel(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                       const EditorDocument& doc, float width);

// The nine kit items in kit order, as item kinds (the keys of the editor's items are
// `ITEM_NAMES`; `dunavrel_core::item_kind_by_name` gives a key's kind, 255 for none).
extern const std::array<uint8_t, 9> KIT_ITEM_KINDS;
// The display name of an item kind; "?" outside the table.
[[nodiscard]] std::string_view kit_item_name(uint8_t kind, texts::Language lang);
// The atlas sprite of an item kind's icon; none outside the table.
[[nodiscard]] std::optional<uint16_t> item_icon_sprite(uint8_t kind);
// The item's icon at its atlas size times 0.25; nothing for a kind without one.
void spawn_item_icon(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx, uint8_t kind);

}  // namespace panels

// ---- The plugin ----------------------------------------------------------------------------

// The chain in Update while the editor state lasts, in this order.
void layout_editor_frame(dunavrel_engine::SystemCtx& ctx);
void run_editor_document(dunavrel_engine::SystemCtx& ctx);
void navigate_editor_hub(dunavrel_engine::SystemCtx& ctx);
void keep_menu_selection_in_view(dunavrel_engine::SystemCtx& ctx);
void editor_upkeep(dunavrel_engine::SystemCtx& ctx);
void prefetch_map_details(dunavrel_engine::SystemCtx& ctx);
void sync_editor_view(dunavrel_engine::SystemCtx& ctx);
void sync_editor_overlay(dunavrel_engine::SystemCtx& ctx);
void neutral_editor_lighting(dunavrel_engine::SystemCtx& ctx);
void park_editor_camera(dunavrel_engine::SystemCtx& ctx);
void build_editor_panels(dunavrel_engine::SystemCtx& ctx);
void update_nav_rings(dunavrel_engine::SystemCtx& ctx);
void update_magnifier(dunavrel_engine::SystemCtx& ctx);
// On entering the editor state.
void reset_editor_scene(dunavrel_engine::SystemCtx& ctx);
void spawn_magnifier(dunavrel_engine::SystemCtx& ctx);
// On leaving it.
void save_draft_on_exit(dunavrel_engine::SystemCtx& ctx);

// Installs the operations the community screens reach the editor through.
void fill_community_side(dunavrel_engine::World& world);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::editor
