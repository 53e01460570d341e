// The canvas: the scene's entities and pools, the overlay's pictures, the pointer's state, the
// map colours and creature pictures, the layout, the marks and the canvas's input of a frame.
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
#include "client/src/maps/editor/look.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::editor {

namespace view {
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
[[nodiscard]] EditorAction editor_action_of(const CanvasAction& action);

}  // namespace dunavrel_client::editor
