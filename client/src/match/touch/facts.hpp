// What the finger reader and the layout both know of the frame: whether the controls run, the
// layout on the canvas, and the touch player's state.
#pragma once

#include <optional>

#include "client/src/match/touch/touch.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::touch {

// How far (logical px) the stick's finger may go from its floating centre; the knob is drawn at
// the same share of the base's radius.
inline constexpr float STICK_REACH = 40.0f;

struct ControlFacts {
    TouchLayout layout;
    float scale = 1.0f;  // logical pixels per UI unit
    float width = 0.0f;  // the canvas in UI units
    float height = 0.0f;
    bool alive = false;  // the touch player is in play
    bool detonate_available = false;
    bool royale = false;                // a battle-royale match
    std::optional<std::size_t> player;  // the touch player's index
};

// The controls are running: touch mode, a running match in the match state, neither paused nor
// over, no pause menu and no tutorial page.
[[nodiscard]] bool controls_running(const dunavrel_engine::World& world);

// The frame's facts; none when the rig's canvas does not exist yet.
[[nodiscard]] std::optional<ControlFacts> control_facts(const dunavrel_engine::World& world);

}  // namespace dunavrel_client::touch
