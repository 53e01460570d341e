// One run of an event-effect system: the frame's setup (level, scale, budget, generator, view)
// and the bursts of the core events (spawn_callouts) and of the arena events
// (spawn_event_effects).
#pragma once

#include <algorithm>
#include <cstdint>

#include "client/src/match/fx/frame.hpp"

namespace dunavrel_client::fx {

// The seeds of the two event systems.
inline constexpr uint32_t CALLOUT_SEED = 0x9e3779b1u;
inline constexpr uint32_t EVENT_SEED = 0x85ebca77u;

struct EventRun {
    SpawnContext spawn;
    const dunavrel_core::GameState& game;
    inputs::ViewWindow view;
    uint8_t effects = 0;
    float scale = 0.0f;
    float trauma = 0.0f;  // the shake's trauma, written back after the run
    float punch = 0.0f;   // the camera punch, written back after the run

    // N_k: a burst of nominal size k at this level.
    [[nodiscard]] uint64_t n(uint64_t k) const { return scaled_count(k, scale); }
    void add_trauma(float a) { trauma = std::min(trauma + a, 1.0f); }
    [[nodiscard]] bool high() const { return effects == 2; }
};

// The world point of player `slot` (4 units below its fixed-point centre).
Vec2 player_point(const dunavrel_core::PlayerState& p);
// The player exists and stands on a cell in view.
bool player_on_screen(const EventRun& run, uint8_t slot);

// What a core event leaves in the run besides its bursts.
struct CoreEventResult {
    bool explosion = false;     // an on-screen explosion, for the chain
    Vec2 at;                    // its cell centre
    float flash_level = -1.0f;  // the knock-out flash asks for at least this
};
// Table A: the bursts, trauma and punch of one core event.
CoreEventResult core_event_effects(EventRun& run, const dunavrel_core::GameEvent& event);
// Table B: the bursts and trauma of one arena event.
void arena_event_effects(EventRun& run, const dunavrel_core::GameEvent& event);

}  // namespace dunavrel_client::fx
