// The map editor: its state resource and the drafts, the layout, scene, pointer, hub resources;
// the open document with its tools, strokes, history, overlay, selection and crate sample; the
// challenge layer of campaign-style maps; the tile lookup and the cell looks of the edited
// scene; the drafts file editor.json; and the plugin with the editor's chain.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/edit.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/region.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/map_records.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::map_thumb {
struct MapThumbs;
}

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

// The family a tile belongs to: the four arrows stand for '>', the four vents for 'n', every
// other character for itself.
[[nodiscard]] char32_t tile_family(char32_t c);

[[nodiscard]] CellLook editor_cell_look(const EditorDocument& doc, uint32_t width, uint32_t height,
                                        uint32_t col, uint32_t row, const ThemeSprites& sprites);
// The miner standing on spawn '1' to '4', in a light wash of that player's colour.
[[nodiscard]] dunavrel_engine::render::LinearColor spawn_miner_tint(char32_t spawn);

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
// A map's small picture: one block of `scale` x `scale` pixels a cell.
struct MapArt {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> image{};
    uint32_t width = 0;   // pixels
    uint32_t height = 0;  // pixels
    uint32_t scale = 1;   // 1 or 3
    uint8_t style = 255;  // the arena style painted with; 255 a preview in the plain colours
    friend bool operator==(const MapArt&, const MapArt&) = default;
};
// The SHA-256 prefix a table is keyed by: the whole text counts, so two texts never share a
// picture or a registration.
using TextKey = std::array<uint8_t, 16>;
// The hub's map pictures and registered maps, each worked out once per distinct text. The
// pictures are kept up to PICTURE_LIMIT, the least recently used one dropped (its image too).
struct Thumbs {
    struct Picture {
        MapArt art;
        uint64_t used = 0;  // the `clock` value of its last use
    };
    std::map<TextKey, Picture> pictures;
    std::map<uint64_t, TextKey> by_use;  // last use -> key, oldest first
    // A map text's registered map, or none when it did not read or compile.
    std::map<TextKey, std::optional<dunavrel_core::MapId>> registrations;
    uint64_t clock = 0;
};
}  // namespace hub_art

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
// The editor action of a canvas action.
struct EditorAction;
[[nodiscard]] EditorAction editor_action_of(const CanvasAction& action);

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
// A resource the plugin inserts: the editor's start switches as the automated runs apply them,
// once, on the editor's screens of a run. Nothing in an app without the editor.
struct StartSwitches {
    void (*run)(dunavrel_engine::World&, bool document_mode) = nullptr;
};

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
// The focus ring's node, always a child of the control it frames.
struct Ring {};

// What the focus follows of the editor: the canvas or the hub, an opened community map, an open
// pop-up, the hub tab and the editor page.
struct HubContext {
    bool canvas_shown = false;
    bool map_open = false;
    bool popup_open = false;
    uint8_t tab = 0;
    uint64_t page = 0;
    friend bool operator==(const HubContext&, const HubContext&) = default;
};
// The keyboard, gamepad and phone focus of the hub and the publish page, a resource kept for the
// whole run. `anchor` is the focused control's centre when it was last seen (UI pixels).
struct HubFocus {
    std::optional<HubContext> context;
    std::optional<EditorAction> focus;
    std::optional<EditorAction> before_map;
    std::optional<EditorAction> before_popup;
    std::optional<std::array<float, 2>> anchor;
    bool scroll_pending = false;
    uint8_t missing_frames = 0;  // runs in a row without the focused control, saturating
    // The focus stands in for a default target not built yet (a map page still loading): it
    // moves there once that target is built, unless a key moved it first.
    bool stand_in = false;
    friend bool operator==(const HubFocus&, const HubFocus&) = default;
};

// One control the focus can reach this run: its action and its laid-out rectangle (minimum x,
// minimum y, maximum x, maximum y in UI pixels).
struct NavCandidate {
    EditorAction action;
    std::array<float, 4> rect{};
};

// The context of the editor as the focus sees it.
[[nodiscard]] HubContext hub_nav_context(const Editor& editor,
                                         const community::CommunityState* community);
// Whether only the controls of the topmost pop-up or page take part: always over the canvas,
// in the hub while a pop-up is open.
[[nodiscard]] bool nav_scoped(const HubContext& context);
// Whether a page stands over the canvas or the hub, taking its own keys and hiding the focus.
[[nodiscard]] bool nav_page_shown(const HubContext& context);
// The candidates' indices row by row from the top, each row from the left.
[[nodiscard]] std::vector<size_t> hub_reading_order(std::span<const NavCandidate> candidates);
// The candidate a direction (up, down, left or right) moves the focus to from `focused`, by
// distance along the move, gap across it and offset; none when no candidate lies that way.
[[nodiscard]] std::optional<size_t> best_nav_move(std::span<const NavCandidate> candidates,
                                                  size_t focused,
                                                  dunavrel_client::input::NavAction direction);
// How far a scroll area must move (UI pixels, down positive) to show a control whose top lies
// `top` below the area's top, `margin` clear of its edges; a control too tall for both margins
// goes `margin` below the top.
[[nodiscard]] float scroll_into_view_delta(float top, float control_height, float area_height,
                                           float margin);
// The actions the focus lands on when it has none, in order of preference.
[[nodiscard]] std::vector<EditorAction> default_focus_keys(
    const HubContext& context, const Editor& editor, const community::CommunityState* community);
// Whether a control takes part: always when not scoped, else when it lies under the topmost
// scope, the one drawn over every other (a page under an open pop-up stays out).
[[nodiscard]] bool inside_nav_scope(dunavrel_engine::World& world, dunavrel_engine::Entity control,
                                    bool scoped);
// The first control, in query order, that carries the action and takes part; sizes aside.
[[nodiscard]] std::optional<dunavrel_engine::Entity> find_nav_target(dunavrel_engine::World& world,
                                                                     const EditorAction& action,
                                                                     bool scoped);
// Scrolls the nearest drag-scroll area above the control until it shows, 6 pixels clear of the
// edges; false while the control or the area has no height yet.
bool scroll_into_view(dunavrel_engine::World& world, dunavrel_engine::Entity control);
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

// ---- The hub: its map pictures, labels and layout ----------------------------------------

namespace hub_art {
inline constexpr size_t PICTURE_LIMIT = 1000;
// The picture of a whole map text: none when it does not read (tried again next time) or has no
// rows; one picture per distinct text, kept in `thumbs`.
[[nodiscard]] std::optional<MapArt> map_art_from_text(
    dunavrel_engine::render::Assets<dunavrel_engine::render::Image>& images, Thumbs& thumbs,
    std::string_view text);
// The picture of a community map: from its map text, else from its layout preview, else none.
[[nodiscard]] std::optional<MapArt> map_art_of_card(
    dunavrel_engine::render::Assets<dunavrel_engine::render::Image>& images, Thumbs& thumbs,
    const api::LevelCard& card);
// The rows of a layout preview as painted: at most 64 lines of at most 64 characters, "\r\n"
// taken as one break, short lines filled up with walls; none when 90% or more is walls.
[[nodiscard]] std::optional<std::vector<std::u32string>> preview_rows(std::string_view preview);
// The registered map of a map text, read, compiled and counted with the maps from the server
// (none past their limit); a text that fails is remembered and not tried again.
[[nodiscard]] const dunavrel_core::CustomMap* registered_map_for_text(dunavrel_engine::World& world,
                                                                      Thumbs& thumbs,
                                                                      std::string_view text);
// The pictures and registrations already worked out, found without changing the tables: what
// the hub's builders read after `prepare_hub_art` filled them.
[[nodiscard]] std::optional<MapArt> find_map_art_of_text(const Thumbs& thumbs,
                                                         std::string_view text);
[[nodiscard]] std::optional<MapArt> find_map_art_of_card(const Thumbs& thumbs,
                                                         const api::LevelCard& card);
// The registered map's identity; none for a text not worked out yet or that did not build.
[[nodiscard]] std::optional<dunavrel_core::MapId> find_registered_map(const Thumbs& thumbs,
                                                                      std::string_view text);
// Works out the pictures of every map the hub shows now (the Explore list, the opened map, the
// player's published maps and drafts, the Create tab's cards) and the registered maps of those
// whose text is known, before the hub is built.
void prepare_hub_art(dunavrel_engine::World& world);
// What a custom map's thumbnail is asked with.
struct ThumbSetup {
    dunavrel_core::MapId map{};
    uint8_t variant = 0;
    uint8_t mode = 0;  // 4 for battle royale
    uint8_t players = 1;
    uint8_t bots = 3;
    uint8_t teams = 1;
    friend bool operator==(const ThumbSetup&, const ThumbSetup&) = default;
};
[[nodiscard]] ThumbSetup custom_thumb_setup(uint8_t variant, const dunavrel_core::CustomMap& map);
}  // namespace hub_art

namespace hub {
inline constexpr uint8_t KIND_UNKNOWN = 255;
// "arena" 0, "desafio" 1, "br" 2, anything else KIND_UNKNOWN.
[[nodiscard]] uint8_t kind_of_tipo(std::string_view tipo);
// "classic" 0, "deathmatch" 1, "gold" 2, "paint" 3, "br" 4, "campaign" 5, else 255.
[[nodiscard]] uint8_t mode_from_name(std::string_view name);
// A mode's name by its number from `mode_from_name`; empty for 255.
[[nodiscard]] std::string_view hub_mode_name(texts::Language lang, uint8_t mode);
// Whether a map has votes enough to show an average: three or more.
[[nodiscard]] bool is_rated(int32_t votes);
// The average in tenths rounded half up ("4,3"; "4.3" in English), or "New" under three votes.
[[nodiscard]] std::string rating_text(texts::Language lang, int32_t votes, int32_t star_sum);
// The five stars of a map page, lit while the average less a quarter is above their number.
[[nodiscard]] std::array<bool, 5> rating_stars(int32_t votes, int32_t star_sum);
// 999, "1,9 mil" / "1.9k", "10 mil" / "10k".
[[nodiscard]] std::string format_count_short(texts::Language lang, int32_t count);
// The UTC date of seconds since 1970: "1970-01-01".
[[nodiscard]] std::string hub_date_text(int64_t secs);
// A map's description as one line of text `size` that fits `width`: its line breaks become
// blanks, and a description too long for the line is cut and ends with "…".
[[nodiscard]] std::string description_line(std::string_view text, float width, float size);
// One row of a map's facts: its label in capitals and its value.
struct InfoRow {
    std::string label;
    std::string value;
    friend bool operator==(const InfoRow&, const InfoRow&) = default;
};
// Adds the row unless the value is empty.
void push_info_row(std::vector<InfoRow>& rows, texts::Language lang, texts::MapsText label,
                   std::string value);
// The facts of a map page, in their order.
[[nodiscard]] std::vector<InfoRow> map_fact_rows(texts::Language lang, const api::LevelCard& card);
// The map page's action grid: 3 columns from 250 wide, else 2.
[[nodiscard]] uint32_t action_columns(float width);
// The border and fill colour of a picture's arena style (255: no style, or no picture).
[[nodiscard]] dunavrel_engine::render::LinearColor arena_style_colour(uint8_t style);
// The colour of a map kind's chip; the unknown kind's is muted.
[[nodiscard]] dunavrel_engine::render::LinearColor kind_colour(uint8_t kind);
// The picture's scale in a box: the fitting scale, whole when at least 1.
[[nodiscard]] float fitted_picture_scale(float box_width, float box_height, uint32_t width,
                                         uint32_t height);

// ---- The hub's layout.

// The measures of one hub build, worked out from the window.
struct GridMetrics {
    float window_w = 0.0f;
    float window_h = 0.0f;
    uint32_t columns = 2;
    float card_w = 0.0f;
    float card_h = 77.0f;
    float content_left = 0.0f;
    float content_w = 0.0f;
    float tabs_top = 31.0f;
    float tabs_h = 16.0f;
    float content_top = 0.0f;
    float content_bottom = 0.0f;
    float detail_w = 0.0f;
    float list_w = 0.0f;
    float gap = 4.0f;
    float thumb_h = 44.0f;
    float chip_h = 13.0f;
    float button_h = 18.0f;
    float text_size = 6.0f;
    bool touch = false;
    bool narrow = false;
    friend bool operator==(const GridMetrics&, const GridMetrics&) = default;
};
inline constexpr float HUB_NARROW_BELOW = 400.0f;
inline constexpr float HUB_CONTENT_MAX = 560.0f;
inline constexpr float HUB_TOP = 31.0f;
// The hub's measures for a window of w x h.
[[nodiscard]] GridMetrics hub_grid_metrics(float w, float h, bool touch);
// The width of one hub tab button; `create_tab` spreads them over the whole content.
[[nodiscard]] float hub_tab_width(const GridMetrics& m, bool create_tab);
struct Rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    [[nodiscard]] float width() const { return right - left; }
    [[nodiscard]] float height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};
// The Explore tab's two areas: the list and the selected map's panel, beside it on wide windows
// and above it (92 high) on narrow ones; `list_top` is where the list starts below the sort row.
struct ExploreAreas {
    Rect list;
    Rect detail;
    friend bool operator==(const ExploreAreas&, const ExploreAreas&) = default;
};
[[nodiscard]] ExploreAreas explore_areas(const GridMetrics& m, float below_sort_row);
// The My maps tab's two areas from the top of its content.
[[nodiscard]] ExploreAreas my_maps_areas(const GridMetrics& m, float top);
// The detail preview's frame in a panel: its size and what it shows.
struct PreviewFit {
    float width = 0.0f;
    float height = 0.0f;
    bool thumbnail = false;  // the rendered thumbnail rather than the picture
    friend bool operator==(const PreviewFit&, const PreviewFit&) = default;
};
[[nodiscard]] PreviewFit detail_preview_fit(const Rect& rect, float bottom_margin, bool touch,
                                            bool has_thumbnail);
// The My maps selection the tab shows: the stored one while it exists, else the first draft,
// else the first published map, else none. The stored selection is not changed.
[[nodiscard]] std::optional<HubEntry> shown_my_maps_entry(const std::optional<HubEntry>& stored,
                                                          std::span<const Draft> drafts,
                                                          size_t published);
// The key hints bar is drawn, except with the touch layout.
[[nodiscard]] inline bool hub_key_hints_shown(const GridMetrics& m) {
    return !m.touch;
}

// ---- The hub's screen.

// What one build of the hub reads; every pointer may be null (an empty store or table).
struct HubContext {
    const Editor* editor = nullptr;
    const community::CommunityState* community = nullptr;
    const Drafts* drafts = nullptr;
    const hub_art::Thumbs* thumbs = nullptr;
    const map_thumb::MapThumbs* map_thumbs = nullptr;
    const dunavrel_core::CustomMapSet* known_maps = nullptr;
    const assets::GameAssets* assets = nullptr;
    const icons::Icons* icons = nullptr;
    texts::Language lang = texts::Language::Pt;
    GridMetrics grid;
    bool gamepad = false;  // key glyphs of the pad
    bool drafts_file_broken = false;
    float scroll = 0.0f;
    const menu::TextEdit* text_edit = nullptr;  // the field being typed into, if any
    // The view frame's top bar and control heights, and whether the window is taller than wide.
    float top_bar = 28.0f;
    float control_h = 26.0f;
    bool portrait = false;
};
// The context of the world as it stands, for a window of the frame's size.
[[nodiscard]] HubContext hub_context(const dunavrel_engine::World& world, bool gamepad);

// The whole hub under the editor's panel root: the top bar, the tabs and the current tab or the
// opened map's page, the toast and the key hints. It only reads.
void build_map_browser(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// The pictures worked out first, then the hub built: what the editor's panels call while no map
// is open.
void spawn_editor_hub(dunavrel_engine::World& world, dunavrel_engine::ChildCommands& root,
                      bool gamepad);
void build_my_maps(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);
void build_create_tab(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);
// The map texts of the Create tab's three cards: the map Create map would make now for the chosen
// kind, the fixed samples for the others.
[[nodiscard]] std::array<std::string, 3> create_card_texts(const Editor& editor);
// The arena sample with its belts, shown on the Arena card while another kind is chosen.
[[nodiscard]] dunavrel_core::CustomMapDoc sample_arena_map();
// The Explore tab's content below its sort row.
void build_explore_tab(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       float below_sort_row);
// The opened community map's page.
void build_map_page(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);

// ---- The Explore tab's query: the search field, the Filters button, the sort tabs with the
// period chips, the paging footer and the filter panel.

// How many filters are set: a mode, a type, any difficulty, any tag, any trick, symmetric only,
// slots, minimum stars and not played yet count one each; sort, period and search never count.
[[nodiscard]] uint32_t active_filter_count(const community::BrowseFilter& filter);
// The filter panel's sections that depend on the type filter.
struct FilterSections {
    bool mode = false;    // no type, or arena
    bool tricks = false;  // no type, or arena
    bool people = false;  // a challenge
    bool slots = false;   // a battle royale
    friend bool operator==(const FilterSections&, const FilterSections&) = default;
};
[[nodiscard]] FilterSections filter_sections(const community::BrowseFilter& filter);
// The Filters button's label: "Filters", or "Filters (3)" while three are set.
[[nodiscard]] std::string filters_label(texts::Language lang, uint32_t count);
// The footer's line: "Showing 12 of 40 maps".
[[nodiscard]] std::string showing_text(texts::Language lang, size_t shown, uint64_t total);
// The labels of the sort tabs (0-5) and of the period chips (0-2), in the keys' order.
extern const std::array<texts::MapsText, 6> SORT_LABELS;
extern const std::array<texts::MapsText, 3> PERIOD_LABELS;
// The height kept for the sort row `row_width` wide: each chip estimated at its characters x its
// text size x 0.55 + 15 and the divider at 9, their sum over the width rounded up to whole lines
// (at least one) of chip height, 3 apart.
[[nodiscard]] float sort_row_height(const GridMetrics& m, texts::Language lang,
                                    std::string_view order, float row_width);
// The header row: in the top bar at its right on wide windows, the content's first line on
// narrow ones.
[[nodiscard]] Rect explore_header_rect(const GridMetrics& m);
// Where the sort row starts: the content's top, or 4 under the header row on narrow windows.
[[nodiscard]] float sort_row_top(const GridMetrics& m);
// The search field, the clear-search tile and the Filters button.
void spawn_explore_header(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// The sort tabs, and under the most played order the divider and the period chips, in one row
// that wraps; gives the bottom of the room kept for it.
float spawn_sort_row(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// Under a list that holds maps: how many of how many, and Show more while pages are left.
void spawn_paging_footer(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);
// The filter panel on its backdrop.
void spawn_filter_panel(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// ---- The hub's dialogs.

// The Challenge play card shown now: the dialog's, whatever the tab; none without one.
[[nodiscard]] const community::ChallengePlayCard* shown_challenge_card(const HubContext& ctx);
// Where the Challenge card stands: a bottom sheet in a portrait window, else a side panel at
// the right edge, min(max(0.46 w, 180), 230) wide, under the top bar.
[[nodiscard]] Rect challenge_card_rect(const HubContext& ctx);
void spawn_challenge_card(dunavrel_engine::ChildCommands& root, const HubContext& ctx,
                          const community::ChallengePlayCard& card);
// The confirmation of deleting a draft, named after it (nameless when it is gone).
void spawn_delete_confirmation(dunavrel_engine::ChildCommands& root, const HubContext& ctx,
                               uint64_t draft);
void spawn_unpublish_confirmation(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
void spawn_report_dialog(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
void spawn_rating_dialog(dunavrel_engine::ChildCommands& root, const HubContext& ctx,
                         const rate::RateQuestion& question);
// The overlays of the hub in their order: the Challenge card, the filter panel (Explore), the
// delete confirmation (My maps), the opened map's report or unpublish dialog and its rating.
void spawn_hub_dialogs(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// Whether a modal panel covers the hub: the opened map's report, unpublish or rating dialog, else
// the filter panel on Explore or the delete confirmation on My maps.
[[nodiscard]] bool hub_modal_open(const HubContext& ctx);

// A caption over a wrapping row that `filler` puts its chips in.
void spawn_filter_row(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                      std::string_view caption,
                      const std::function<void(dunavrel_engine::ChildCommands&)>& filler,
                      float size);
// The filter panel's rows of chips, each chip carrying the command that changes its filter.
void fill_type_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_mode_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_difficulty_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_min_star_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_count_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx,
                      std::span<const uint8_t> values, float size);
// The tags the type filter allows (all 14 without one).
void fill_tag_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
// The eight tricks, then symmetric only.
void fill_trick_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);

// The building blocks.
inline constexpr uint64_t FRAME_NORMAL = 138;
inline constexpr uint64_t FRAME_SELECTED = 139;
inline constexpr uint64_t FRAME_PRIMARY = 2465;
inline constexpr uint64_t FRAME_DISABLED = 2467;
inline constexpr uint64_t FRAME_CHIP = 2470;
inline constexpr uint64_t TOGGLE_OFF = 2468;
inline constexpr uint64_t TOGGLE_ON = 2469;
inline constexpr uint64_t PLAYERS_SPRITE = 2480;
inline constexpr float DISABLED_ALPHA = 0.45f;
// The frame sprite of a button style, drawn disabled without an action.
[[nodiscard]] uint64_t hub_button_frame(uint8_t style, bool has_action);
// Makes the node a control of the hub: it carries the action for the focus and queues it when
// activated; an inert action (code 255) makes it neither.
void attach_hub_action(dunavrel_engine::EntityCommands& node, const EditorAction& action);
dunavrel_engine::Entity spawn_hub_panel(dunavrel_engine::ChildCommands& parent, const Rect& rect,
                                        std::optional<dunavrel_engine::render::LinearColor> accent);
void show_pick_map_hint(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                        const Rect& rect);
dunavrel_engine::EntityCommands spawn_hub_button(dunavrel_engine::ChildCommands& parent,
                                                 const HubContext& ctx, uint8_t icon,
                                                 std::string_view label, float height, float width,
                                                 uint8_t style, const EditorAction& action,
                                                 dunavrel_engine::render::LinearColor colour);
void spawn_hub_icon(dunavrel_engine::ChildCommands& parent, const HubContext& ctx, uint8_t icon,
                    dunavrel_engine::render::LinearColor tint, float size);
void spawn_title_block(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       std::string_view title, std::optional<std::string_view> subtitle,
                       float width);
// A wrapped or one-line text at a size before the large-text rule.
void spawn_hub_text(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                    std::string_view text, dunavrel_engine::render::LinearColor colour, float size,
                    std::optional<float> wrap_width = std::nullopt);
dunavrel_engine::EntityCommands spawn_check_toggle(dunavrel_engine::ChildCommands& parent,
                                                   const HubContext& ctx,
                                                   dunavrel_engine::ui::Node layout, bool on,
                                                   const EditorAction& action);
void spawn_color_caption(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                         std::string_view text, dunavrel_engine::render::LinearColor colour);
// The padding of a modal panel and the gap between its rows: 9 and 5, or 6 and 3 in a window
// less than 260 high.
struct ModalSpacing {
    float padding = 9.0f;
    float gap = 5.0f;
};
[[nodiscard]] ModalSpacing modal_spacing(const GridMetrics& m);
inline constexpr uint64_t FRAME_DIALOG = 137;
// The dimmed cover of the whole window that a modal panel stands on, its content centred; it
// takes the pointer, so nothing behind it is pressed.
dunavrel_engine::EntityCommands spawn_hub_backdrop(dunavrel_engine::ChildCommands& root,
                                                   const HubContext& ctx);
// A modal panel `width` wide over a backdrop that covers the window: the dialog frame, the
// spacing above, at most the window's height less 8, and a navigation scope. Returns the panel,
// for the caller's rows.
dunavrel_engine::EntityCommands spawn_modal_panel(dunavrel_engine::ChildCommands& root,
                                                  const HubContext& ctx, float width);
// A filter chip of the hub: lit with a check when selected, dimmed without an action.
void spawn_hub_chip(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                    std::string_view text, const EditorAction& action, bool selected,
                    dunavrel_engine::render::LinearColor colour, float size);

// The map cards and the page's parts.
void spawn_star_icon(dunavrel_engine::ChildCommands& parent, const HubContext& ctx, bool lit,
                     float size);
void spawn_kind_chip(dunavrel_engine::ChildCommands& parent, const HubContext& ctx, uint8_t kind,
                     bool overlay);
void spawn_map_thumb(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                     const std::optional<hub_art::MapArt>& art, bool selected, float width,
                     float height);
// What a preview frame shows: a rendered thumbnail, a picture, or nothing.
using PreviewShown =
    std::variant<std::monostate, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>,
                 hub_art::MapArt>;
struct Badge {
    std::string text;
    dunavrel_engine::render::LinearColor colour;
};
void spawn_preview_frame(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                         uint8_t style, const PreviewShown& shown,
                         const std::optional<Badge>& badge, float width, float height);
void spawn_detail_preview(
    dunavrel_engine::ChildCommands& parent, const HubContext& ctx, uint8_t style, const Rect& rect,
    float bottom_margin,
    std::optional<dunavrel_engine::render::Handle<dunavrel_engine::render::Image>> thumbnail,
    const std::optional<hub_art::MapArt>& art, const std::optional<Badge>& badge);
void spawn_map_card(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                    const api::LevelCard& card, bool selected, float width, float height,
                    float thumb_height, const EditorAction& action);
void spawn_map_stats_row(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                         const api::LevelCard& card, float width);
void spawn_rating_tag_chip(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                           std::string_view text);
void spawn_primary_button(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                          uint8_t icon, std::string_view label, float width, float height,
                          const EditorAction& action, float label_size = 7.5f);
void spawn_map_header(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                      const api::LevelDetail& map, float width);
void spawn_rating_line(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       const api::LevelDetail& map, float width);
void spawn_map_facts(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                     const api::LevelDetail& map, float width);
void spawn_map_actions(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       const api::LevelDetail& map, float width);
// The first six features of a registered map as the map page lists them: icon and name.
struct FeatureLine {
    uint64_t sprite = 0;
    std::string name;
    friend bool operator==(const FeatureLine&, const FeatureLine&) = default;
};
[[nodiscard]] std::vector<FeatureLine> map_page_features(texts::Language lang,
                                                         const dunavrel_core::CustomMap* map);
}  // namespace hub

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
