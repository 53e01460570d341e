// The touch module: the on-screen controls of a match (a floating stick, the bomb, detonate,
// battle-royale and pause buttons and the quick emotes), drag scrolling of the menus with
// momentum, the frame-rate governor that lowers the picture on a slow device, the one-player cap
// of touch play, and the touch behaviour of buttons (they shrink while pressed and fire on
// release).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::touch {

// A point in window logical pixels or UI units (y down), as the field says.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Point&, const Point&) = default;
};

// The finger on the stick.
struct StickHold {
    uint64_t id = 0;
    Point origin;      // the floating centre, logical px; dragged along to stay within 40 px
    Point current;     // the finger's latest position, logical px
    uint8_t dirs = 0;  // direction bits held now (1 up, 2 down, 4 left, 8 right)
    friend bool operator==(const StickHold&, const StickHold&) = default;
};

// Which finger holds which control, a resource: one finger drives one control from touch-down
// to touch-up, and a second finger on a held control is ignored.
struct Fingers {
    std::optional<StickHold> stick;
    std::optional<uint64_t> bomb;
    std::optional<uint64_t> detonate;
    std::optional<uint64_t> royale;
    std::optional<uint64_t> pause;
    bool emotes_open = false;
    friend bool operator==(const Fingers&, const Fingers&) = default;
};
// Every control free and the panel closed.
void clear_fingers(Fingers& fingers);

// The drag-to-scroll state shared by every `DragScroll` area, a resource.
struct ScrollDrag {
    std::optional<uint64_t> finger;  // the touch tracked for a drag
    Point start;                     // where it landed, logical px
    Point last;                      // where it was last frame, logical px
    float offset = 0.0f;             // UI units, never below 0 once applied
    float velocity = 0.0f;           // UI units per second, for momentum
    bool dragging = false;           // the finger moved more than 9 px along the axis
    // Set by menu code when the focus moved and the focused item should come into view; the
    // menu screen's rebuild reads and clears it.
    bool request = false;
    friend bool operator==(const ScrollDrag&, const ScrollDrag&) = default;
};
// No gesture and no momentum, offset 0; the focus request is kept.
void reset_drag(ScrollDrag& drag);

// A scroll area that drag_scroll moves (a marker; the node needs a scroll overflow).
using DragScroll = wide_kit::DragScroll;

// The root node of the on-screen controls.
struct ControlsRoot {};

// One control image, a child of the root.
struct Part {
    enum class Kind : uint8_t {
        StickBase,
        StickKnob,
        Bomb,
        Detonate,
        Pause,
        Royale,
        EmoteToggle,
        Emote,
    };
    Kind kind = Kind::StickBase;
    uint8_t slot = 0;  // the quick-emote slot 0-3 of an `Emote`
    friend bool operator==(const Part&, const Part&) = default;
};

// The arena's rectangle on the canvas, in UI units.
struct ArenaRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const ArenaRect&, const ArenaRect&) = default;
};
// Where the arena of `cols` x `rows` cells stands on a `w` x `h` canvas (portrait leaves room
// for the HUD above, 8 units when the canvas fits the cells exactly, else 58).
[[nodiscard]] ArenaRect arena_rect(uint32_t cols, uint32_t rows, bool fit_exact, float w, float h);

// The geometry of the controls in UI units, shared by the finger reader and the layout so that
// a touch is tested where the player sees the control.
struct TouchLayout {
    std::array<Point, 4> emote_slots{};
    Point stick_rest;
    Point bomb;
    Point detonate;
    Point pause;
    Point royale;
    Point emote_toggle;
    float stick_radius = 0.0f;
    float knob_radius = 0.0f;
    float bomb_radius = 0.0f;
    float detonate_radius = 0.0f;
    float small_radius = 0.0f;  // pause, the emote toggle and the emotes
    float royale_radius = 0.0f;
    float top_limit = 0.0f;   // touches above this line start no control
    float half_width = 0.0f;  // stick half on the left, buttons on the right
    friend bool operator==(const TouchLayout&, const TouchLayout&) = default;
};
// The layout on a `w` x `h` canvas at UI scale `s`; the sizes are logical pixels over `s`, so
// the controls keep their size on the screen.
[[nodiscard]] TouchLayout compute_touch_layout(const ArenaRect& arena, bool compact, float w,
                                               float h, float s);

// The frame-rate governor's own window of measured frames.
struct GovernorWindow {
    float window_time = 0.0f;
    uint32_t window_frames = 0;
    uint32_t slow_windows = 0;
    // One frame at `elapsed` seconds after the start, `dt` long: true when two four-second
    // windows in a row ran below 28 frames a second and the quality should go down a step.
    bool measure(float elapsed, float dt);
    friend bool operator==(const GovernorWindow&, const GovernorWindow&) = default;
};
// One step down the ladder of the touch settings (effects, then resolution); false at the
// bottom, where nothing changes.
bool lower_touch_quality(settings::Settings& s);

// PreUpdate, after the engine's input and before the input module's press latch: fingers into
// `input::TouchPad`.
void read_touch_fingers(dunavrel_engine::SystemCtx& ctx);
// Update, in a match: places, shows and tints the control images.
void layout_touch_controls(dunavrel_engine::SystemCtx& ctx);
// On entering a match: the root and its eleven hidden images.
void spawn_touch_controls(dunavrel_engine::SystemCtx& ctx);
// On leaving a match: no finger holds anything and the pad is neutral.
void reset_touch_state(dunavrel_engine::SystemCtx& ctx);
// First: the UI kit's large-text flag follows a change of input mode.
void sync_touch_text_flag(dunavrel_engine::SystemCtx& ctx);
// Update: the frame-rate governor.
void auto_lower_quality(dunavrel_engine::SystemCtx& ctx);
// Update: touch play without phone pads has one human player.
void cap_touch_players(dunavrel_engine::SystemCtx& ctx);
// Update: finger and wheel scrolling of the `DragScroll` areas.
void drag_scroll(dunavrel_engine::SystemCtx& ctx);

// The resources, the eight systems and the three button observers.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::touch
