// The menus' picture animations: the brightness pulse of highlighted pictures and the
// frame-by-frame animation of atlas pictures. The main menu's plugin adds this module's.
#pragma once

#include <cstdint>

#include "engine/src/app/app.hpp"

namespace dunavrel_client::menu_ui {

// On a UI image node: its brightness pulses between 0.82 and 1.
struct Pulse {};

// On a UI image node showing an atlas picture: shows `frames` sprite indices from `first`, `fps`
// a second (with 0 frames, or no positive fps, always `first`).
struct UiAnim {
    uint32_t first = 0;
    uint32_t frames = 0;
    float fps = 0.0f;
    friend bool operator==(const UiAnim&, const UiAnim&) = default;
};

// The pulse moves in steps, this many a second: between two steps a highlighted picture keeps its
// colour, so a menu that is otherwise still draws nothing new for most frames.
inline constexpr float PULSE_STEPS = 8.0f;
// The start of the step holding frame time `t` seconds.
float pulse_step_time(float t);
// Seconds from frame time `t` to the next step of a clock that steps `rate` times a second
// (the pulse's, an animation's frames); the steps fall on whole multiples of 1 / `rate`.
float secs_to_next_step(float t, float rate);
// Tells the window's loop that the picture changes again within `seconds`, so that a still
// picture does not rest past it (see `dunavrel_engine::window::StillWake`).
void wake_within(dunavrel_engine::World& world, float seconds);
// The pulse's brightness at frame time `t` seconds: |sin(3.2 s)| x 0.18 + 0.82, s the start of
// the step holding `t`, so that at the start of each step it is the curve's own value.
float pulse_brightness(float t);
// The sprite index an animation shows at frame time `t`. `fps x t` saturates: negative and NaN
// read as 0, too large as the largest count.
uint64_t anim_frame(const UiAnim& anim, float t);

// Update, in the menu and the editor: the colour of every `Pulse` image, written only when it
// changes.
void pulse_ui(dunavrel_engine::SystemCtx& ctx);
// Update, in every state: retargets each `UiAnim` image whose frame changed.
void animate_ui_images(dunavrel_engine::SystemCtx& ctx);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::menu_ui
